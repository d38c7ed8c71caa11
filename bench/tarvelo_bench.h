#pragma once
// The TARVELO run the benchmark times: a depth-profile calculation of ten load cases.
#include "calc/tarvelo/calcul_complet.h"

namespace gelva::bench {

// A 2 m square footing on a 27-row profile whose pl* grows with depth, so that each case
// walks about 100 levels; ten load cases; results under `base`.
tarvelo::EntreeCalculComplet tarveloRun(const std::string& base);

}  // namespace gelva::bench

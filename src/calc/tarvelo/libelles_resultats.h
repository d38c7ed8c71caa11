#pragma once
// The result labels of the TARVELO window, derived from the calculation's results alone so
// the window never formats a value itself.
#include <string>

#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {

struct LibellesResultats {
  std::string ple;   // ple* (every strip)
  std::string De;
  std::string kp;
  std::string qRef;  // q'ref
  std::string qELU, qELS;
  bool qELUSuffisant = false, qELSSuffisant = false;  // at least q'ref: blue, else red
  std::string sc, sd, s;
};

// `pleValide`: the last evaluation of ple* and De succeeded; `kpValide`: kp was computed
// (a zero B' or L', or a zero ple*, leaves it unknown).
LibellesResultats libellesResultats(const ResultatsTarvelo& r, bool pleValide, bool kpValide);

}  // namespace gelva::tarvelo

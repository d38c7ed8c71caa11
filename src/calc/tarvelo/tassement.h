#pragma once
// Settlement of the footing by the pressuremeter method, and its shape factors.
#include "calc/tarvelo/contexte_tarvelo.h"
#include "calc/tarvelo/modules_tassement.h"

namespace gelva::tarvelo {

struct FacteursForme {
  double lambdaC = 0;
  float lambdaD = 0;
  float rapportLB = 0;  // L'/B', 0 for the circle (not computed)
};

FacteursForme CalcLcLd(bool circulaire, double bp, double lp);

ModulesTassement modulesTassement(const DonneesTarvelo& d, double bp, float pas);
ModulesTassement modulesTassement(const DonneesTarvelo& d, const ProfilNumerique& p, double bp, float pas);

// sc and sd for the case and level of the context (runs Calcul_KP and CalcLcLd first).
void tassement(ContexteTarvelo& c);

}  // namespace gelva::tarvelo

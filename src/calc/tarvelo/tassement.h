#pragma once
// Settlement of the footing by the pressuremeter method, and its shape factors.
#include <array>

#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {

struct FacteursForme {
  double lambdaC = 0;
  float lambdaD = 0;
  float rapportLB = 0;  // L'/B', 0 for the circle (not computed)
};

FacteursForme CalcLcLd(bool circulaire, double bp, double lp);

// Moduli of the 16 layers under the base (index 1..16) and the spherical and deviatoric
// moduli; `calcule` is false when E1, E2 or E3 is missing.
struct ModulesTassement {
  std::array<double, 17> E{};
  double Ec = 0;
  double Ed = 0;
  bool calcule = false;
  bool e3Manquant = false;
};
ModulesTassement modulesTassement(const DonneesTarvelo& d, double bp, float pas);
ModulesTassement modulesTassement(const DonneesTarvelo& d, const ProfilNumerique& p, double bp, float pas);

// sc and sd for the case and level of the context (runs Calcul_KP and CalcLcLd first).
void tassement(ContexteTarvelo& c);

}  // namespace gelva::tarvelo

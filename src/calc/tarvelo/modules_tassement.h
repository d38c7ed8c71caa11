#pragma once
// The settlement moduli under a footing, and the memory of those already worked out for a
// profile: the load cases of one footing meet the same levels with the same reduced width.
#include <array>

#include "calc/tarvelo/connus_par_cle.h"

namespace gelva::tarvelo {

// Moduli of the 16 layers under the base (index 1..16) and the spherical and deviatoric
// moduli; `calcule` is false when E1, E2 or E3 is missing.
struct ModulesTassement {
  std::array<double, 17> E{};
  double Ec = 0;
  double Ed = 0;
  bool calcule = false;
  bool e3Manquant = false;
};

// The moduli already worked out on one profile. Key: the base level, the reduced width, the
// increment step and the number of increments.
using ModulesParNiveau = ConnusParCle<4, ModulesTassement>;

}  // namespace gelva::tarvelo

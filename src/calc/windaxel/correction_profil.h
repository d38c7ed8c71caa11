#pragma once
// Correction coefficients proposed for a profile pile, by profile type and soil.
#include <optional>
#include <string>

namespace gelva::windaxel {

struct CoefficientsProfil {
  std::string rhoP;  // tip
  std::string rhoS;  // skin friction
  bool operator==(const CoefficientsProfil&) const = default;
};

// Proposal for the list indexes of the profile type (0 to 2) and of the soil (0 to 1);
// nothing for any other pair (for example a list without a selection, index -1).
std::optional<CoefficientsProfil> Reduct(int profil, int sol);

}  // namespace gelva::windaxel

#pragma once
// The memory of ple* and De already worked out on a profile: the load cases of one footing
// meet the same levels with the same reduced width, and the zone under the base is the same.
#include <optional>
#include <utility>
#include <vector>

#include "calc/tarvelo/connus_par_cle.h"

namespace gelva::tarvelo {

struct PointProfil;

// What a successful ple* and De leave in the results, but the texts of the method.
struct PleDeConnus {
  std::vector<PointProfil> profil;  // the points De was integrated over
  double mini = 0;
  float maxi = 0;
  int methode = 0;
  std::optional<std::pair<double, double>> droite;  // slope and intercept of the least-squares line, when drawn
  double ple = 0;
  double de = 0;
};

// ple* and De already worked out on one profile. Key: the base level, the reduced width, the
// final ground level, the DTU rule and the discretisation.
using PleDeParNiveau = ConnusParCle<5, PleDeConnus>;

}  // namespace gelva::tarvelo

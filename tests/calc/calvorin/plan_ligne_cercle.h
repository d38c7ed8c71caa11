#pragma once
// A settlement plan for the label tests: 13 points along a line 2.5 m apart and 8 round a
// circle beside it, as CALVORIN's point generators make them, each labelled with its
// settlement; with bubbles they crowd one another.
#include <cmath>
#include <string>

#include "base/number_forms.h"
#include "calc/calvorin/plan_tassement.h"

namespace gelva::calvorin::testing {

inline Plan planLigneEtCercle(bool bulles) {
  Plan p;
  p.titre = "Tassements de surface à la cote 0";
  for (int k = 0; k < 13; ++k) p.points.push_back({static_cast<float>(2.5 * k), 0, 33 + k, "", 0});
  for (int k = 0; k < 8; ++k) {
    const double a = 3.14159265358979 * (k + 0.5) / 4;
    p.points.push_back({static_cast<float>(22 + 6 * std::cos(a)), static_cast<float>(6 * std::sin(a)), 46 + k, "", 0});
  }
  for (size_t i = 0; i < p.points.size(); ++i) {
    const double s = 0.01 * static_cast<double>(i + 1);
    p.points[i].libelle = Format(-s, "Scientific");
    p.points[i].bulle = bulles ? static_cast<float>(s) : 0.0F;
  }
  return p;
}

}  // namespace gelva::calvorin::testing

#pragma once
// The graduations of a chart axis: major ticks at round steps (1, 2 or 5 times a power of ten)
// inside the drawn scale, no more than the axis's major divisions ask for and far enough apart
// for their labels, the labels themselves and the minor ticks between them.
#include <string>
#include <string_view>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::charts {

// The font of the axis labels.
inline const Police kPoliceEtiquettes{"Arial", 7};

// A font size in points as the charts draw it: whole pixels at 96 dots per inch.
int pixelsPolice(float points);

// Printed width in pixels of a text in the labels' font: the advance widths of the metric
// faces that stand for Arial.
double largeurEtiquette(std::string_view texte);

struct Graduations {
  double pas = 0;                   // between two major ticks; 0 for a scale without extent
  std::vector<double> valeurs;      // the major ticks, increasing
  std::vector<std::string> textes;  // their labels
  std::vector<double> mineures;     // minor ticks, off the major ones
};

// The smallest round step (1, 2 or 5 times a power of ten) that is not below `brut` (> 0).
double pasRond(double brut);
// The next round step: 1 -> 2 -> 5 -> 10.
double pasSuivant(double pas);

// The graduations of axis `a` over scale `e`, `longueur` pixels long. `horizontal`: labels stand
// side by side (the X axis), else one above the other. The labels take the axis's number format
// when it has one; otherwise they are written plainly with the decimals the step needs, or all
// in scientific form ("2.5E+06") when plain numbers would no longer read at a glance.
Graduations graduationsAxe(const Axe& a, const Echelle& e, double longueur, bool horizontal);

}  // namespace gelva::charts

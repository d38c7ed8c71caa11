#pragma once
// The graduations of a chart axis: major ticks at round steps (1, 2 or 5 times a power of ten)
// inside the drawn scale, no more than the axis's major divisions ask for and far enough apart
// for their labels, the labels themselves and the minor ticks between them.
#include <cmath>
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
// The same in the labels' face at `taille` points.
double largeurTexte(std::string_view texte, float taille);
// The width of the text in ems of that face, added character by character to `debut`: the
// width of a text followed by another is that of the second from the first's.
double emTexte(std::string_view texte, double debut = 0);

struct Graduations {
  double pas = 0;                   // between two major ticks; 0 for a scale without extent
  std::vector<double> valeurs;      // the major ticks, strictly increasing
  std::vector<std::string> textes;  // their labels
  std::vector<double> mineures;     // minor ticks, off the major ones, strictly increasing
  // The scale drawn: the one given, or, for an automatic scale or one whose bounds came from the
  // data (Echelle::bornesAuPas), the one given widened to the ticks at or beyond its bounds, with
  // the divisions of the step drawn. A scale the user typed keeps its divisions.
  Echelle echelle;
};

// An axis's ticks as a window drew them, along `longueur` pixels.
struct GraduationsVues {
  Graduations graduations;
  double longueur = 0;
};

// The shortest length along which the labels of `g` stand apart as an axis draws them: 0 for
// fewer than two ticks.
double longueurLisible(const Graduations& g, bool horizontal);

// The labels of `g` along `longueur` pixels, each left out that would stand on the one written
// before it: a scale of a few units in the last place has labels as long as its ticks are
// close, and its shortest step may still leave no room for them all. Side by side, a label is
// kept within `avant` pixels before the axis and `apres` after it, as the chart draws it.
void ecarteEtiquettes(Graduations& g, double longueur, bool horizontal, double avant = HUGE_VAL,
                      double apres = HUGE_VAL);

// The smallest round step (1, 2 or 5 times a power of ten) that is not below `brut` (> 0).
double pasRond(double brut);
// The next round step: 1 -> 2 -> 5 -> 10.
double pasSuivant(double pas);

// Whether a scale has an extent that doubles tell apart at its magnitude; one without is
// drawn as a single value.
bool aUneEtendue(const Echelle& e);

// The graduations of axis `a` over scale `e`, `longueur` pixels long. `horizontal`: labels stand
// side by side (the X axis), else one above the other. The labels take the axis's number format
// when it has one; otherwise they are written plainly with the decimals the axis's divisions
// need, or all in scientific form ("2.5E+06") when plain numbers would no longer read at a
// glance. That form follows from the scale alone, never from the length: a chart on screen and
// the same chart on a page write a tick alike, the shorter one only leaving more ticks out.
// Divisions the user typed (Echelle::divisionsTapees) are drawn as typed, from the minimum by
// their step, where that step is not a round one or the minimum not one of its multiples.
Graduations graduationsAxe(const Axe& a, const Echelle& e, double longueur, bool horizontal);

}  // namespace gelva::charts

#pragma once
// A curve kind as the chart model draws it: one pair of columns a set, the titles at the given
// text sizes, the legends, and kind 8's fixed vertical range in ten divisions.
#include "charts/modele_graphe.h"
#include "legacy/curves/graphe_courbe.h"

namespace gelva::legacy {

// Text sizes of the chart at 100 percent, in points.
inline constexpr float kTailleTitre = 9;
inline constexpr float kTailleTitresAxes = 8;

charts::ModeleGraphe modeleCourbe(const GrapheCourbe& g, const TaillesTextes& tailles);
// The same model at other text sizes, its data untouched. `echelle` multiplies the base sizes:
// the page's chart is about twice the window's, and its texts grow with it.
void appliqueTailles(charts::ModeleGraphe& m, const TaillesTextes& tailles, float echelle = 1);
inline constexpr float kEchellePage = 2;

}  // namespace gelva::legacy

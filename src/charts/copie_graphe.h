#pragma once
// Copie_Graphique: one chart copied into another (type, data, scales, crossings, axis titles
// and fonts, legend place, the selected curve's pen and markers, title, backdrop frame, and
// series-name labels on the columns that carry a label of their own).
#include <cstdint>

#include "charts/modele_graphe.h"

namespace gelva::charts {

// `serie` is the shared selected-series number at the time of the call; what either chart
// lacks is skipped and the copy goes on.
void Copie_Graphique(const ModeleGraphe& source, ModeleGraphe& cible, int16_t serie);

// Every curve of `cible` takes the colour its curve of the same number is given in `source`
// (none where that one has none) and its markers: a chart copied draws each curve as the chart
// it was copied from does, not only the selected one.
void Copie_Courbes(const ModeleGraphe& source, ModeleGraphe& cible);

}  // namespace gelva::charts

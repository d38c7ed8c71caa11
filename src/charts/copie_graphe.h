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

}  // namespace gelva::charts

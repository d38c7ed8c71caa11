#pragma once
// The DORIMA results in the results window: the profile table and the listing, the five
// quantity charts of the single pile and the pile network, the profiles of the first table's
// section in MSChart1 and the settlements of the second table in MSChart10.
#include <cstddef>

#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::dorima {

// Fills the window from the current project's result files; a missing .E01 throws
// ErreurResultats, reported by the window's opening.
void Affiche_Resultats_Dorima(results::Form10& w);
// The quantity choosers and the curve list (the two curves when the module holds layers).
void Courbes_Dorima(results::Form10& w);
// MSChart1 from section `section` (from 0) of .E01, MSChart10 from that of .E02.
void Graphe_Increment_Dorima(results::Form10& w, size_t section);
void Graphe_Resultats_Dorima(results::Form10& w, size_t section);

// What DORIMA gives the results window (module 2).
results::RoutinesModule routinesDorima();

}  // namespace gelva::dorima

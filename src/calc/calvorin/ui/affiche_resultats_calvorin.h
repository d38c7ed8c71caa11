#pragma once
// The CALVORIN results in the results window: the point table, the listing, the
// settlement-time table beside the blank transfer chart, and one curve per calculation point
// on the quantity charts.
#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::calvorin {

// Fills the window from the current project's result files; a missing .A02 or second heading
// template throws ErreurResultats, reported by the window's opening.
void Affiche_Resultats_Calvorin(results::Form10& w);

// The curve lists: one curve per calculation point, the first one drawn.
void Courbes_Calvorin(results::Form10& w, int nbPoints);

// What CALVORIN gives the results window (module 1), and its registration there.
results::RoutinesModule routinesCalvorin();
void enregistreResultatsCalvorin(results::RoutinesResultats& routines);

}  // namespace gelva::calvorin

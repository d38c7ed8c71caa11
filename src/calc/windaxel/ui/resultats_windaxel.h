#pragma once
// The WINDAXEL fill of the results window: the listing, the result table and the quantity
// charts of the case shown, and the envelope chart of its loads.
#include "results/ui/results_routines.h"

namespace gelva::windaxel {

// The fill routine, run by the results window's load with Text1 at "1". A listing that
// cannot be read raises the error the window's opening reports.
void Affiche_Resultats_Windaxel(results::Form10& f);
// The envelope chart MSChart9 of the case shown, from its .H02 section; a case the table
// does not hold leaves the chart titled and empty.
void Graphe_Increment_Windaxel(results::Form10& f);
// The curve lists and the five quantity charts of the case shown, from its .H01 section.
void Courbes_Windaxel(results::Form10& f);

// What WINDAXEL gives the results window (module 8).
results::RoutinesModule routinesWindaxel();

}  // namespace gelva::windaxel

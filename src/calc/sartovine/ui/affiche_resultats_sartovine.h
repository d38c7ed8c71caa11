#pragma once
// The SARTOVINE results in the results window: the result table of the project (or the one
// chosen in the window's advanced mode), the listing, and the beam's curve on the five
// quantity charts.
#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::sartovine {

// Fills the window from the result files; a table that cannot be read throws ErreurResultats,
// reported by the window's opening, with nothing loaded.
void Affiche_Resultats_Sartovine(results::Form10& w);

// The quantity choosers and the curve lists; the SARTOVINE window is disabled meanwhile.
void Courbes_Sartovine(results::Form10& w);

// The routines of module 6.
results::RoutinesModule routinesSartovine();

}  // namespace gelva::sartovine

#pragma once
// The HALIKO results in the results window: the increment table, the listing, the pile-head
// table beside its curve, the quantity charts of the increments chosen and the two profiles of
// one increment, all from the result files of the pile shown.
#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::haliko {

// Fills the window from the current pile's result files; a missing .B01 or .B02, or a
// missing second heading template, throws ErreurResultats, reported by the window's opening.
void Affiche_Resultats_Haliko(results::Form10& w);

// Draws increment k's two profiles in MSChart10.
void Graphe_Increment_Haliko(results::Form10& w, int k);

// What HALIKO gives the results window (module 3).
results::RoutinesModule routinesHaliko();

}  // namespace gelva::haliko

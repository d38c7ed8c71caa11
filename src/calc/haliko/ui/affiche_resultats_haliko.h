#pragma once
// The HALIKO results in the results window: the increment table, the listing, the pile-head
// table beside its curve, the quantity charts of the increments chosen and the two profiles of
// one increment, all from the result files of the pile shown.
#include <string>

#include "results/result_names.h"
#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::haliko {

// What the window shows, taken from the project when it is filled: the charts drawn later, the
// curve reloads and the increments keep to it while the project changes.
struct ResultatsAffiches {
  results::ResultFiles fichiers;  // of the pile shown
  int increments = 0;
  bool avecCouches = false;  // the increments' curves are listed only then
  std::string coteTete;
};
ResultatsAffiches resultatsDuProjet();

// Fills the window from the shown pile's result files; a missing .B01 or .B02, or a missing
// second heading template, throws ErreurResultats, reported by the window's opening.
void Affiche_Resultats_Haliko(results::Form10& w, const ResultatsAffiches& r);

// Draws increment k's two profiles in MSChart10.
void Graphe_Increment_Haliko(results::Form10& w, int k, const ResultatsAffiches& r);

// What HALIKO gives the results window (module 3).
results::RoutinesModule routinesHaliko();

}  // namespace gelva::haliko

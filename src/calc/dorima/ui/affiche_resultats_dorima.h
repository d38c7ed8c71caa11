#pragma once
// The DORIMA results in the results window: the profile table and the listing, the five
// quantity charts of the single pile and the pile network, the profiles of the first table's
// section in MSChart1 and the settlements of the second table in MSChart10.
#include <cstddef>

#include "results/result_names.h"
#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::dorima {

// What the window shows, taken from the project when it is filled: the charts drawn later and
// the curve reloads keep to it while the project changes.
struct ResultatsAffiches {
  results::ResultFiles fichiers;
  bool avecCouches = false;  // the two curves are listed only then
};
ResultatsAffiches resultatsDuProjet();

// Fills the window from the result files shown; a missing .E01 stops the fill, said by the
// error box, and the window opens with what was filled before; a missing .E02 is said and
// leaves MSChart10 without curves.
void Affiche_Resultats_Dorima(results::Form10& w, const ResultatsAffiches& r);
// The quantity choosers and the curve list.
void Courbes_Dorima(results::Form10& w, bool avecCouches);
// MSChart1 from section `section` (from 0) of .E01, MSChart10 from that of .E02.
void Graphe_Increment_Dorima(results::Form10& w, size_t section, const results::ResultFiles& f);
void Graphe_Resultats_Dorima(results::Form10& w, size_t section, const results::ResultFiles& f);

// What DORIMA gives the results window (module 2).
results::RoutinesModule routinesDorima();

}  // namespace gelva::dorima

#pragma once
// The SARTOVINE results in the results window: the result table of the project (or the one
// chosen in the window's advanced mode), the listing, and the beam's curve on the five
// quantity charts.
#include "calc/sartovine/resultats_sartovine.h"
#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::sartovine {

// What the window shows, taken from the project when it is filled: the charts drawn later and
// the curve reloads keep to it while the project changes.
struct ResultatsAffiches {
  FichiersResultatsSartovine fichiers;
  bool avecPoutre = false;  // the beam's one curve, once the data hold a segment
};
ResultatsAffiches resultatsDuProjet();

// Fills the window from the result files; a table that cannot be read stops the fill, said by
// the error box: the window opens with what was filled before.
void Affiche_Resultats_Sartovine(results::Form10& w, const ResultatsAffiches& r);

// The quantity choosers and the curve lists; the SARTOVINE window is disabled meanwhile.
void Courbes_Sartovine(results::Form10& w, bool avecPoutre);

// The routines of module 6.
results::RoutinesModule routinesSartovine();

}  // namespace gelva::sartovine

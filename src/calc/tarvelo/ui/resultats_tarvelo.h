#pragma once
// The TARVELO fill of the results window: the table of one load case, the listing, the
// pressuremeter chart beside the footing sketch, and three charts from the table's columns.
#include "results/ui/results_routines.h"

class QString;

namespace gelva::tarvelo {

// The fill routine, run by the results window's load with Text1 at "1" while frmTarvelo is
// open. A listing or table that cannot be read shows the error box; what was filled stays.
void Affiche_Resultats_Tarvelo(results::Form10& f);
// The quantity choosers: one entry each, choosing no data.
void Courbes_Tarvelo(results::Form10& f);
// The chart named `graphe` from Grid1's columns `verticale` (Y) and `horizontale` (X).
void Graphe_Colonnes_Grille(results::Form10& f, const QString& graphe, int verticale, int horizontale);

// What TARVELO gives the results window (module 7).
results::RoutinesModule routinesTarvelo();

}  // namespace gelva::tarvelo

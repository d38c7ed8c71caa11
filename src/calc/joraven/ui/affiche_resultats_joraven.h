#pragma once
// The JORAVEN results in the results window: the table of the pile or of the load file chosen
// in the JORAVEN window, the pile's listing, and one curve per load on the quantity charts.
#include <functional>
#include <string>

#include "results/ui/results_routines.h"

namespace gelva::results {
class Form10;
}

namespace gelva::joraven {

// What the results show, as the JORAVEN window and its data stand.
struct ChoixResultats {
  int pile = 1;
  std::string fichierCharges;  // the load file whose table is shown; empty: the pile's table
  bool avecCharges = false;    // the data calculated held loads: the table and chart tabs show
  std::string coteReference;   // the curves' depths are measured from it
};
using SourceChoix = std::function<ChoixResultats()>;

// Fills the window; a table that cannot be read throws ErreurResultats, reported by the
// window's opening.
void Affiche_Resultats_Joraven(results::Form10& w, const ChoixResultats& c);

// What JORAVEN gives the results window (module 4): `choix` is asked at each opening.
results::RoutinesModule routinesJoraven(SourceChoix choix);

}  // namespace gelva::joraven

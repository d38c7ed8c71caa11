#pragma once
// The ten curve kinds of the curve window: where each takes its points (a result table of
// HALIKO, DORIMA or WINDAXEL, the input of the HALIKO or DORIMA window, laws computed from the
// HALIKO input) and its texts.
#include <functional>
#include <optional>
#include <string>

#include "charts/graphes_saisie.h"
#include "legacy/curves/graphe_courbe.h"

namespace gelva::legacy {

// What an opener hands the curve window: the kind and what that kind reads.
struct EntreesCourbes {
  int Type_Courbe = 0;
  std::string Chemin_Projet;  // the saved project's file; "" when not saved
  // HALIKO: the pile shown, the increment chosen, the pile head level; the window's input when
  // the HALIKO window is open, with the caption of its layer label Label17.
  int Pieu_Courant_Haliko = 1;
  int Increment_Haliko = 0;
  std::string Cote_Tete_Haliko;
  std::optional<charts::SaisieHaliko> haliko;
  std::string coucheAffichee;
  // DORIMA: the window's input when it is open.
  std::optional<charts::SaisieDorima> dorima;
  // WINDAXEL: the code of calculation (0 "Fascicule 62"), the pile head level and the level of
  // the base of the last layer.
  int Code_Calcul = 0;
  std::string Cote_Tete, coteBase;
};

// Entry k of the interface-text table.
using TextesInterface = std::function<std::string(int)>;

// Builds kind `e.Type_Courbe`; any value outside 1 to 10 gives the design caption and an empty
// chart. Tables are read from disk; a missing table or a closed input window leaves the chart
// empty with a message.
GrapheCourbe construitCourbe(const EntreesCourbes& e, const TextesInterface& texte);

// The module whose study title the printout of a kind names (0 for none).
int moduleEtudeCourbe(int type);

}  // namespace gelva::legacy

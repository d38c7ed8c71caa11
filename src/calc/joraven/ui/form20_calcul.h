#pragma once
// The calculation tab's buttons of the JORAVEN window: "Calculer", "Afficher les Résultats"
// and "Afficher R1 à R6 et T0 M0", and what the results window is told to show.
#include "calc/joraven/ui/affiche_resultats_joraven.h"

namespace gelva {
class Form20;
}

namespace gelva::joraven {

inline constexpr int kMsgAucuneLigne = 80;
inline constexpr int kMsgTitreAttention = 37;

void Command19_Click(Form20& fenetre);
void Command21_Click(Form20& fenetre);
void Command8_Click(Form20& fenetre);

// The pile of the module data, its reference level and load options, and the table the
// window's list of load files has chosen.
ChoixResultats choixResultats();

}  // namespace gelva::joraven

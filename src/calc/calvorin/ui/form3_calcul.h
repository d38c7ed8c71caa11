#pragma once
// The calculation tab's buttons of the CALVORIN window: "Calculer", "Afficher les résultats"
// and "Tassements à Z donné".
namespace gelva {
class Form3;
}

namespace gelva::calvorin {

void Command19_Click(Form3& fenetre);
void Command27_Click(Form3& fenetre);
void Command33_Click(Form3& fenetre);

}  // namespace gelva::calvorin

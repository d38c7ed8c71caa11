#include "calc/calvorin/ui/form3_calcul.h"

#include "calc/calvorin/ui/form3.h"

namespace gelva::calvorin {

// The solver run, the results window and the settlement plan are not wired yet: the result
// buttons stay disabled, and "Calculer" only validates.
void Command19_Click(Form3& fenetre) { fenetre.Valider(); }
void Command27_Click(Form3&) {}
void Command33_Click(Form3&) {}

}  // namespace gelva::calvorin

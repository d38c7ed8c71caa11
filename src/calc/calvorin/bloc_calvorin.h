#pragma once
// The CALVORIN data block: the module's section of the project file (project form) and the
// solver's input file and CALVORIN data file (.cvr, solver form, each layer cut into its
// sub-layers).
#include "base/file_error.h"
#include "calc/calvorin/donnees_calvorin.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::calvorin {

enum class FormeBloc { Projet, Solveur };

// Writes one block at the writer's position.
void Ecrit_Calvorin(const DonneesCalvorin& d, TextWriter& w, FormeBloc forme);
// Reads one block of either form from the reader's current line; the caller runs
// Efface_Calvorin first. A count beyond the module's capacity refuses the block. On failure
// `d` is left as it was and the reader's position is undefined.
FileError Lit_Calvorin(TextReader& r, DonneesCalvorin& d);

// The number of sub-layers of layer i as the solver form divides it (0 for an empty count).
int sousCouches(const DonneesCalvorin& d, int i);

}  // namespace gelva::calvorin

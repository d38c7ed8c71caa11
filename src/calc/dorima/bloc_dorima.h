#pragma once
// The DORIMA data block: the module's section of the project file, the DORIMA data file (.drm)
// and the solver's input file, which hold the same lines.
#include "base/file_error.h"
#include "calc/dorima/donnees_dorima.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::dorima {

// Writes one block at the writer's position: 6 + n lines for n layers. A zero Xq is written
// as 1, as the data take it once read back.
void Ecrit_Dorima(const DonneesDorima& d, TextWriter& w);

// Reads one block from the reader's current line; the caller runs Efface_Dorima first. A layer
// count beyond 50, a text where a number stands or lines missing refuse the block, and `d` is
// then left as it was.
FileError Lit_Dorima(TextReader& r, DonneesDorima& d);

}  // namespace gelva::dorima

#pragma once
// The SARTOVINE data block: the module's section of the project file, its data file (.szo,
// older .szp) and the solver's input file, all three the same lines.
#include "base/file_error.h"
#include "calc/sartovine/donnees_sartovine.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::sartovine {

// Writes one block at the writer's position. After a read the four whole-line counts are
// written as they were read and the layers' database indexes as plain digits; after a
// validation both take the number form.
void Ecrit_Sartovine(const DonneesSartovine& d, TextWriter& w);
// Reads one block from the reader's current line; the caller runs Efface_Sartovine first. A
// count beyond the module's capacity refuses the block. On failure `d` is left as it was and
// the reader's position is undefined.
FileError Lit_Sartovine(TextReader& r, DonneesSartovine& d);

}  // namespace gelva::sartovine

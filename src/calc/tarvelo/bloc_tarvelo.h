#pragma once
// The TARVELO data block: the module's section of the project file and the whole of a
// TARVELO data file (.tvq).
#include "base/file_error.h"
#include "calc/tarvelo/donnees_tarvelo.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::tarvelo {

inline constexpr const char* kMarqueVersion = "@Gelva1.2@";

// Writes one block at the writer's position (no end marker).
void Ecrit_Tarvelo(const DonneesTarvelo& d, TextWriter& w);
// Reads one block from the reader's current line. The caller runs Efface_Tarvelo first.
// On failure `d` is left as it was and the reader's position is undefined.
FileError Lit_Tarvelo(TextReader& r, DonneesTarvelo& d);

}  // namespace gelva::tarvelo

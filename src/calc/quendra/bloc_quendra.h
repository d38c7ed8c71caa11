#pragma once
// The QUENDRA data block: the module's section of the project file, its data files (.qnr and
// the older .qnd) and the solver's input file.
#include "base/file_error.h"
#include "calc/quendra/donnees_quendra.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::quendra {

// Writes one block at the writer's position. An empty pile value is written "/" so that the
// values after it keep their place.
void Ecrit_Quendra(const DonneesQuendra& d, TextWriter& w);
// Reads one block from the reader's current line; the caller runs Efface_Quendra first. A
// count beyond 50 piles or cases refuses the block. On failure `d` is left as it was.
FileError Lit_Quendra(TextReader& r, DonneesQuendra& d);

}  // namespace gelva::quendra

#pragma once
// The HALIKO data block: the module's section of the project file, its data files (.hlo and
// the older .hlk), each pile's side file and the solver's input, all one form.
#include "base/file_error.h"
#include "calc/haliko/donnees_haliko.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::haliko {

// Where a block is read from: only a project section gives the current pile its number.
enum class SourceBloc { Projet, FichierModule };

// Writes one block at the writer's position. An empty value that would shift the values after
// it on its line is written "/", which reads back empty.
void Ecrit_Haliko(const DonneesHaliko& d, TextWriter& w);
// Reads one block from the reader's current line; the caller runs Efface_Haliko first. A
// block with no layer is read whole, but a rest after its section that cannot be read is
// passed over, what came before kept. A count beyond the module's capacity, a
// text where the block holds a number or a block cut short refuses the block: `d` is then left
// as it was and the reader's position is undefined.
FileError Lit_Haliko(TextReader& r, DonneesHaliko& d, SourceBloc source);

}  // namespace gelva::haliko

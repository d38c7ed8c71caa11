#pragma once
// The JORAVEN data block: the module's section of the project file, its data file (.jrv), each
// pile's side file and the solver's input, all one form. The block ends with its load list:
// the load files, then the couples grouped by couple type, then "0".
#include <string>
#include <vector>

#include "base/file_error.h"
#include "calc/joraven/donnees_joraven.h"

namespace gelva {
class TextWriter;
class TextReader;
}  // namespace gelva

namespace gelva::joraven {

// Where a block is read from: only a project section gives the current pile its number.
enum class SourceBloc { Projet, FichierModule };

// What the reader reports and reads on: a marker line that is not "1", an unknown first
// record of the load list.
inline constexpr const char* kMarqueurAttendu = "Erreur de chargement - 1 attendu";
inline constexpr const char* kTypeAttendu = "Erreur de chargement - 0 ou 2/3/4/5 attendu";

// The block with its load list, as the load options ask: the files with "Fichiers QUENDRA",
// the loadings that have a type and couples with the couple option; "0" alone without either.
void Ecrit_Joraven(const DonneesJoraven& d, TextWriter& w);
// The block without load records: head, layers, "0", "0".
void Ecrit_Joraven_Sans_Charges(const DonneesJoraven& d, TextWriter& w);

// Reads one block from the reader's current line; the caller runs Efface_Joraven first. The
// couples come back regrouped by type into the first loading of that type, or a free one,
// with room. A block beyond the module's capacities (layers, load files, a couple no loading
// has room for), a text where the block holds a number or a block cut short is refused: `d` is
// then left as it was and the reader's position is undefined; a block without layers whose
// rest cannot be read keeps its head, the reader after it. `avertissements` receives the
// reports read over.
FileError Lit_Joraven(TextReader& r, DonneesJoraven& d, SourceBloc source,
                      std::vector<std::string>* avertissements = nullptr);

}  // namespace gelva::joraven

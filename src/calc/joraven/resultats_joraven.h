#pragma once
// What the results of a JORAVEN calculation are made of: the table of the pile or of one
// pile-group load file (section 0 of a .D01), its load count and curve names, and the head
// coefficients of the .D02.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "results/result_names.h"
#include "results/result_sections.h"

namespace gelva::joraven {

inline constexpr int kGraphesQuantite = 5;  // MSChart4 .. MSChart8
// Interface texts of the quantity choosers' entries: no curve, then fields 3 to 8 of a row.
inline constexpr std::array<int, 7> kTextesQuantites = {758, 955, 1023, 1024, 1025, 1026, 1027};
// The entry each quantity chooser starts on.
inline constexpr std::array<int, kGraphesQuantite> kChoixInitiaux = {1, 6, 3, 4, 5};
inline constexpr size_t kColonnesTableau = 8;
inline constexpr const char* kModeleTableau = "jrvres1.txt";

// The result files of pile `pile` of the project whose base name (path less its extension) is
// `base`; `fichierCharges` names a load file's own table, empty for the pile's.
results::ResultFiles fichiersJoraven(const std::filesystem::path& base, int pile, const std::string& fichierCharges = {});

// The load file whose table the results show for the entry chosen in the list of load files:
// none (the pile's own table) for the fixed first entry, and whenever the load files are not
// in use; the entry's name otherwise.
std::string fichierChargesChoisi(const std::string& entree, const std::string& entreeFixe, bool fichiersQuendra);

// Number of loads of a table: the largest field 1, as a 16-bit integer, over every line of the
// file after the first two (a field that is not a number counts 0); 0 when none is positive.
int16_t nombreCharges(const results::ResultTable& table);
// The same from a file; an unreadable file gives 0 and its error.
int16_t nombreCharges(const std::filesystem::path& table, FileError* erreur);

// The curve names of `n` loads: `mot` (the language's "Charge"), a blank, then the number with
// its sign position.
std::vector<std::string> nomsCharges(int n, const std::string& mot);

// Lines 3 and 4 of a .D02: fields 1 to 5 as written (R1 R2 R3 Tx0 My0, then R4 R5 R6 Ty0
// Mx0). What the file lacks stays empty.
struct CoefficientsTete {
  std::array<std::array<std::string, 5>, 2> valeurs;
};
CoefficientsTete lisCoefficients(const std::filesystem::path& d02);

}  // namespace gelva::joraven

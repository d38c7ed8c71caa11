#pragma once
// The stresses DORIMA takes from earlier results: Q1 at the head of the profile and the
// supplement at the base of each DORIMA layer, found in a CALVORIN point's rows of its .A01
// table or in a HALIKO load case's rows of its .B02 table. Reading the tables and working out
// what the DORIMA window receives; the dialogs only show and pass them on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "calc/calvorin/donnees_calvorin.h"

namespace gelva::dorima {

// One listed row: a level and its vertical stress, as texts.
struct LigneContrainte {
  std::string z;
  std::string sigma;
  bool operator==(const LigneContrainte&) const = default;
};

// What the DORIMA window receives: Q1 when a row stands at the reference level, and the
// supplement grid's rows 1.. (column 1 the level, column 2 the supplement; an empty
// supplement where no row met the layer's base).
struct Transfert {
  std::optional<std::string> q1;
  std::vector<LigneContrainte> lignes;
};

// The DORIMA levels the rows are matched against: the reference level and the layer bases as
// the data hold them.
struct NiveauxDorima {
  double reference = 0;
  std::vector<std::string> bases;
};

// A level z meets a level t when z - 0.01 < t < z + 0.01.
bool niveauAtteint(double z, double t);

// --- CALVORIN results ---

// The CALVORIN data file (.cvr or its solver form) read into a record of its own.
FileError litDonneesCalvorin(const std::filesystem::path& cvr, calvorin::DonneesCalvorin& d);
// The result table beside a data file: its name less the extension, then ".A01" (any case).
std::filesystem::path tableCalvorin(const std::filesystem::path& cvr);
// Rows of point `point` (field 1 equal to it as a number) after the two title lines:
// field 2 and field 3 trimmed.
FileError lignesPoint(const std::filesystem::path& a01, double point, std::vector<LigneContrainte>& lignes);
// Row 1 and the even rows are read in pairs (top, bottom); each layer base met by the top of a
// pair takes the mean of the pair's two stresses, in that layer's row; the last row read gives
// its stress to the base it stands at, if any. Nothing without a row.
std::optional<Transfert> transfertCalvorin(const std::vector<LigneContrainte>& lignes, const NiveauxDorima& n);

// --- HALIKO results ---

inline constexpr int kMaxCasHaliko = 1000;

struct TableHaliko {
  std::string titre;  // first item of line 1
  int nbCas = 1;      // highest load case number of the rows, 1 at least
};
FileError litTableHaliko(const std::filesystem::path& b02, TableHaliko& t);
// Rows of load case `cas` (field 1 equal to it as a number) after the two title lines: the
// level (haliko::niveauIncrement) and Sigma (field 7) trimmed.
FileError lignesCas(const std::filesystem::path& b02, double cas, std::vector<LigneContrainte>& lignes);
// Every row with a level is read: a row at the reference level gives Q1; a row at a layer base
// gives that layer its own stress, and the next row is passed over when it repeats the level.
// Nothing without a row.
std::optional<Transfert> transfertHaliko(const std::vector<LigneContrainte>& lignes, const NiveauxDorima& n);

// The layer bases (as the supplement grid shows them) that no row gave a stress.
std::vector<std::string> basesSansContrainte(const Transfert& t);

}  // namespace gelva::dorima

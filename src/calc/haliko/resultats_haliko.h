#pragma once
// What the results window shows of a HALIKO calculation: the pile-head table (.B01) with its
// curve, and the profiles of one calculation increment from the increment table (.B02).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "charts/modele_graphe.h"
#include "results/result_sections.h"

namespace gelva {
class Champs;
}

namespace gelva::haliko {

// The pile-head table as Grid2 shows it: the label, field 1, field 2 of each point.
struct TetePieu {
  std::vector<std::array<std::string, 3>> lignes;  // Grid2 rows 1..; the grid has one more, empty
  // The pile-head curve (x = field 1, y = field 2 negated), point i in row i; rows 0 and
  // lignes + 1 and column 2 empty.
  charts::DonneesGraphe courbe;
};

// Column 0 of Grid2: field 3, or a double quote and field 4 when field 3 is one character.
std::string libelleTetePieu(std::string_view champ3, std::string_view champ4);

// The .B01 text: two title lines, then one point a line. A text of fewer lines has no point.
TetePieu tetePieu(const std::vector<std::string>& lignes);
FileError litTetePieu(const std::filesystem::path& b01, TetePieu& t);

// The two profiles of increment k: every line of the table after the first two whose field 1
// is k, in file order, whatever its section, row i - 1 for the i-th: (field 3, level),
// (field 4, level), the level being the pile head's less field 2 (the depth below the head).
// Rows 0..n, columns 0..4; row n and column 4 empty. `coteTete` is read for its leading
// number, 0 when it has none. The lines of other increments are passed over a run at a time
// (ResultSection::firstFieldRuns): a step costs the increment's rows, not the file's.
charts::DonneesGraphe profilsIncrement(const results::ResultTable& b02, int k, std::string_view coteTete);

// The level of an increment-table row as the imports list it: field 8 with three decimals;
// "" when the row has no field 8.
std::string niveauIncrement(const Champs& champs);

// The increments a calculation of NPAS steps gives: 1 + |NPAS|.
int nombreIncrements(std::string_view npas);

}  // namespace gelva::haliko

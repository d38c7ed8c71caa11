#pragma once
// The curve table of the skin-friction assistant: pile types from "TypPieu.txt" and, for
// each pile type and soil class, up to three curve numbers from "qs.txt".
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_reader.h"

namespace gelva::windaxel {

inline constexpr int kMaxTypesPieux = 20;
inline constexpr int kNbClassesSol = 12;

// Interface texts of the soil classes 1 to 12, in the order of the curve file.
inline constexpr std::array<int, kNbClassesSol> kTextesClassesSol{793, 794, 795, 796, 797, 798,
                                                                    799, 800, 801, 813, 814, 815};

struct TableCourbesQs {
  std::vector<std::string> typesPieux;  // pile type t is typesPieux[t - 1]
  // Types beyond the 20 the table holds, left out of the list.
  int typesIgnores = 0;
  // courbes[t - 1][c - 1][k - 1]: curve number of proposal k; outside 1 to 7 means none.
  std::vector<std::array<std::array<double, 3>, kNbClassesSol>> courbes;

  // 0 for anything not loaded.
  double courbe(int t, int c, int k) const;
};

// Pile types, one item each (an item ends at a comma or a line end and may be quoted).
// At most 20 are kept; the count of the others is in `typesIgnores`.
void litTypesPieux(TextReader& r, TableCourbesQs& table);
// Twelve lines of three numbers per pile type, in the order of the types; a missing line or
// field reads as 0.
void litCourbesQs(TextReader& r, TableCourbesQs& table);

// Both files from the language folder; a file that cannot be read gives no type, or no curve.
TableCourbesQs chargeTableCourbesQs(const std::filesystem::path& dossierLangue);

}  // namespace gelva::windaxel

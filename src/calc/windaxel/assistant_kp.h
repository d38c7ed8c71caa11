#pragma once
// What the kp dialog may write into a layer row: a plain kp of the table, into the kp column.
#include <string_view>

namespace gelva::windaxel {

// The kp column of the WINDAXEL layer grid.
inline constexpr int kColonneKp = 5;

// A value box's trimmed text goes to the grid only as a three-character kp ("4.2") and only
// into the kp column: separators ("***") and the ranges of the last class are refused.
bool Kp_Transferable(std::string_view texte, int colonne);

}  // namespace gelva::windaxel

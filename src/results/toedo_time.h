#pragma once
// The rows selected in the second result table turned into the curves of its chart: column 0
// names the curve, columns 1 and 2 hold x and y.
#include <array>
#include <string>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::results {

using TableRow = std::array<std::string, 3>;

// Only CALVORIN transfers, and only when the selection does not end on the table's last row.
bool transferApplies(int module, int selectionEndRow, int rowCount);

// Rows `first` to `last` of `rows` (clamped to the table): a new curve starts at `first` and
// wherever column 0 differs from the previous row. The table has rows 0..L (L the longest
// curve) and columns 0..2G (G curves); row r of curve g fills columns 2g - 2 and 2g - 1 with
// "#.#####" texts. A blank or non-numeric cell stays empty, so it gives no point.
charts::DonneesGraphe ToedoTime(const std::vector<TableRow>& rows, int first, int last);

}  // namespace gelva::results

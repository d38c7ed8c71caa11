/*
 * Lays selected table rows out as chart data in two passes: the first gives each row its curve and
 * its place within it, the second writes x and y there once the table's size is known.
 */
#include "results/toedo_time.h"

#include <algorithm>

#include "base/number_forms.h"
#include "results/module_numbers.h"

namespace gelva::results {

bool transferApplies(int module, int selectionEndRow, int rowCount) {
  return module == kCalvorin && selectionEndRow != rowCount - 1;
}

charts::DonneesGraphe ToedoTime(const std::vector<TableRow>& rows, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(rows.size()) - 1);
  // Group number (from 0) and row within the group for each selected row.
  struct Place {
    size_t group, row;
  };
  std::vector<Place> places;
  size_t longest = 0;
  for (int r = first; r <= last; ++r) {
    const auto i = static_cast<size_t>(r);
    // The empty test comes first because the first selected row may be row 0, with no row before
    // it.
    if (places.empty() || rows[i][0] != rows[i - 1][0])
      places.push_back({places.empty() ? 0 : places.back().group + 1, 0});
    else
      places.push_back({places.back().group, places.back().row + 1});
    longest = std::max(longest, places.back().row + 1);
  }
  const size_t groups = places.empty() ? 0 : places.back().group + 1;
  // Names A, A, B give places (0,0), (0,1), (1,0), so 3 rows by 5 columns; no selected row gives 1
  // by 1.
  charts::DonneesGraphe table(longest + 1, std::vector<charts::Cellule>(2 * groups + 1));
  auto cell = [](const std::string& text) -> charts::Cellule {
    if (!isNumber(text)) return std::monostate{};
    return Format(Val(text), "#.#####");
  };
  for (size_t n = 0; n < places.size(); ++n) {
    const auto& row = rows[static_cast<size_t>(first) + n];
    table[places[n].row][2 * places[n].group] = cell(row[1]);
    table[places[n].row][2 * places[n].group + 1] = cell(row[2]);
  }
  return table;
}

}  // namespace gelva::results

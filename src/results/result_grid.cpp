#include "results/result_grid.h"

#include <algorithm>

#include "base/text_reader.h"
#include "results/module_numbers.h"

namespace gelva::results {

int firstShownField(int module) {
  switch (module) {
    case kQuendra:
    case kTarvelo:
    case kWindaxel:
      return 2;
    default:
      return 1;
  }
}

ResultGrid Remplit_Grille_Section(const ResultTable& table, size_t k, const std::vector<std::string>& headingLines,
                                  size_t columns, int module) {
  ResultGrid grid;
  grid.headings.resize(columns);
  for (size_t c = 0; c < columns && !headingLines.empty(); ++c)
    grid.headings[c] = headingLines[std::min(c, headingLines.size() - 1)];

  const ResultSection* section = table.section(k);
  if (!section) return grid;
  grid.caption = section->caption();
  const size_t offset = static_cast<size_t>(firstShownField(module));
  grid.rows.reserve(section->dataRowCount());
  for (size_t r = 1; r <= section->dataRowCount(); ++r) {
    Champs fields = Decoupe_Champs(section->line(r + 2));
    std::vector<std::string>& row = grid.rows.emplace_back(columns);
    for (size_t c = 0; c < columns; ++c) row[c] = fields(c + offset);
  }
  return grid;
}

}  // namespace gelva::results

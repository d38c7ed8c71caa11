#include "results/result_grid.h"

#include <algorithm>

#include "base/champs.h"
#include "results/module_numbers.h"

namespace gelva::results {

ResultGrid::ResultGrid(std::vector<std::string> headings, std::vector<std::vector<std::string>> rows)
    : headings(std::move(headings)), rows_(std::move(rows)) {}

ResultGrid::ResultGrid(std::vector<std::string> headings, std::shared_ptr<const ResultTable> table,
                       const ResultSection* section, size_t firstField)
    : headings(std::move(headings)), table_(std::move(table)), section_(section), firstField_(firstField) {}

size_t ResultGrid::dataRowCount() const { return section_ ? section_->dataRowCount() : rows_.size(); }

std::string_view ResultGrid::cell(size_t r, size_t c) const {
  if (c >= columnCount() || r >= dataRowCount()) return {};
  if (section_) return fieldOf(section_->line(r + 3), c + firstField_);
  const std::vector<std::string>& row = rows_[r];
  return c < row.size() ? std::string_view(row[c]) : std::string_view();
}

std::vector<std::string> ResultGrid::row(size_t r) const {
  std::vector<std::string> cells;
  for (size_t c = 0; c < columnCount(); ++c) cells.emplace_back(cell(r, c));
  return cells;
}

std::vector<std::optional<size_t>> ResultGrid::longestRows() const {
  const size_t columns = columnCount();
  std::vector<std::optional<size_t>> longest(columns);
  std::vector<size_t> sizes(columns, 0);
  auto consider = [&](size_t r, size_t c, size_t size) {
    if (size > sizes[c]) sizes[c] = size, longest[c] = r;
  };
  for (size_t r = 0; r < dataRowCount(); ++r) {
    if (!section_) {
      for (size_t c = 0; c < columns; ++c) consider(r, c, cell(r, c).size());
      continue;
    }
    // One walk along the line for all its columns.
    size_t field = 0;
    forEachField(section_->line(r + 3), [&](std::string_view text) {
      ++field;
      if (field < firstField_) return true;
      const size_t c = field - firstField_;
      if (c >= columns) return false;
      consider(r, c, text.size());
      return true;
    });
  }
  return longest;
}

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

ResultGrid Remplit_Grille_Section(std::shared_ptr<const ResultTable> table, size_t k,
                                  const std::vector<std::string>& headingLines, size_t columns, int module) {
  std::vector<std::string> headings(columns);
  for (size_t c = 0; c < columns && !headingLines.empty(); ++c) headings[c] = headingLines[std::min(c, headingLines.size() - 1)];

  const ResultSection* section = table ? table->section(k) : nullptr;
  if (!section) return ResultGrid(std::move(headings), {});
  ResultGrid grid(std::move(headings), std::move(table), section, static_cast<size_t>(firstShownField(module)));
  grid.caption = section->caption();
  return grid;
}

ResultGrid Remplit_Grille_Section(ResultTable table, size_t k, const std::vector<std::string>& headingLines,
                                  size_t columns, int module) {
  return Remplit_Grille_Section(std::make_shared<const ResultTable>(std::move(table)), k, headingLines, columns,
                                module);
}

}  // namespace gelva::results

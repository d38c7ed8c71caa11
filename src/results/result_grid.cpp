/*
 * Serves the cells of one section to the results table and finds the rows that decide its column
 * widths. A grid has one of two sources: with `section_` set, cells are cut on demand from lines
 * that `table_` keeps alive; otherwise they come from `rows_`. Remplit_Grille_Section builds the
 * first kind, or a heading row alone when the section is missing. Both width searches feed row
 * numbers to a Longest, which keeps the best row per column.
 */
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

namespace {
// The sample of a grid of more than kRowsReadWhole rows: rows spread evenly over it, and those
// of its longest lines.
constexpr size_t kSpreadRows = 4096, kLongestLineRows = 256;
}  // namespace

// The longest text of each column among the rows looked at.
class ResultGrid::Longest {
 public:
  explicit Longest(const ResultGrid& grid) : grid_(grid), rows_(grid.columnCount()), sizes_(grid.columnCount(), 0) {}

  void look(size_t r) {
    const size_t columns = sizes_.size();
    if (!grid_.section_) {
      for (size_t c = 0; c < columns; ++c) consider(r, c, grid_.cell(r, c).size());
      return;
    }
    // One walk along the line for all its columns.
    size_t field = 0;
    // Fields count from 1: with `firstField_` 2 and three columns, field 1 is skipped, fields 2 to
    // 4 go to columns 0 to 2, and field 5 ends the walk. The skip must precede the subtraction,
    // which would wrap.
    forEachField(grid_.section_->line(r + 3), [&](std::string_view text) {
      ++field;
      if (field < grid_.firstField_) return true;
      const size_t c = field - grid_.firstField_;
      if (c >= columns) return false;
      consider(r, c, text.size());
      return true;
    });
  }
  std::vector<std::optional<size_t>> rows() && { return std::move(rows_); }

 private:
  // The first of equals stays.
  void consider(size_t r, size_t c, size_t size) {
    // Sampled rows can come out of order, so an equal size wins only with a lower row number. Size
    // 0 never sets a row, which leaves an all-empty column with nothing.
    if (size > sizes_[c] || (size == sizes_[c] && rows_[c] && r < *rows_[c])) sizes_[c] = size, rows_[c] = r;
  }

  const ResultGrid& grid_;
  std::vector<std::optional<size_t>> rows_;
  std::vector<size_t> sizes_;
};

std::vector<size_t> ResultGrid::rowsOfLongestLines(size_t count) const {
  std::vector<size_t> rows;
  if (section_) {
    // Data row r is line r + 2 of its section.
    for (const size_t line : section_->lines.longestLines(2, count)) rows.push_back(line - 2);
    return rows;
  }
  // A grid of rows already cut, as the cells are joined.
  size_t greatest = 0;
  // Only rows tied for the greatest length stay: lengths 5, 9, 9, 7 give rows 1 and 2.
  for (size_t r = 0; r < rows_.size(); ++r) {
    size_t n = 0;
    for (const std::string& cell : rows_[r]) n += cell.size() + 1;
    if (n < greatest) continue;
    if (n > greatest) greatest = n, rows.clear();
    if (rows.size() < count) rows.push_back(r);
  }
  return rows;
}

std::vector<std::optional<size_t>> ResultGrid::longestRows() const {
  const size_t n = dataRowCount();
  // No rows is a case apart because n - 1 would wrap.
  if (n <= kRowsReadWhole) return n == 0 ? std::vector<std::optional<size_t>>(columnCount()) : longestRowsAmong(0, n - 1);
  Longest longest(*this);
  // The last k gives n - 1, so both the first and last rows are looked at.
  for (size_t k = 0; k < kSpreadRows; ++k) longest.look(k * (n - 1) / (kSpreadRows - 1));
  for (const size_t r : rowsOfLongestLines(kLongestLineRows)) longest.look(r);
  return std::move(longest).rows();
}

std::vector<std::optional<size_t>> ResultGrid::longestRowsAmong(size_t first, size_t last) const {
  Longest longest(*this);
  for (size_t r = first; r <= last && r < dataRowCount(); ++r) longest.look(r);
  return std::move(longest).rows();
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
  // Two heading lines over four columns give the first once, then the second three times.
  for (size_t c = 0; c < columns && !headingLines.empty(); ++c) headings[c] = headingLines[std::min(c, headingLines.size() - 1)];

  // Taken before `table` is moved into the grid; the pointer stays good because moving a shared
  // pointer leaves the table itself in place.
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

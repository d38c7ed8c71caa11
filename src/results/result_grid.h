#pragma once
// What the results window's table shows of one section: headings from a template, one row per
// data row, the window caption. The rows are those of the table as it was read: a cell is cut
// out of its line when it is asked for, so a grid of many rows costs no more than the lines.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/result_sections.h"

namespace gelva::results {

class ResultGrid {
 public:
  static constexpr int kHeadingRowHeight = 900;  // twips
  static constexpr int kFirstColumnWidth = 600;
  static constexpr int kColumnWidth = 1200;

  ResultGrid() = default;
  // A grid of rows already cut into cells (a row shorter than the headings shows empty cells).
  ResultGrid(std::vector<std::string> headings, std::vector<std::vector<std::string>> rows);
  // A grid of the data rows of `section`, a section of `table`: column c shows field
  // c + firstField of each row.
  ResultGrid(std::vector<std::string> headings, std::shared_ptr<const ResultTable> table,
             const ResultSection* section, size_t firstField);

  std::vector<std::string> headings;  // row 0, one per column
  std::string caption;                // "title1 - title2", empty when the section has none

  size_t columnCount() const { return headings.size(); }
  // Grid rows including the heading row (`Rows`).
  size_t rowCount() const { return dataRowCount() + 1; }
  size_t dataRowCount() const;
  // The cell of data row r (from 0, grid row r + 1) in column c; empty outside the grid.
  std::string_view cell(size_t r, size_t c) const;
  std::vector<std::string> row(size_t r) const;
  // For each column, the data row whose text is longest (the first of equals) among the rows
  // looked at; nothing for a column whose cells there are all empty. The column must be wide
  // enough for that one. A grid of many rows is looked at in a sample, as splitting a million
  // rows holds the window: rows spread evenly over it and those whose lines are longest, where
  // the longest values of a table lie. The rows in view are looked at as they come
  // (longestRowsAmong).
  std::vector<std::optional<size_t>> longestRows() const;
  // The same over the data rows from `first` to `last`, both included, every one looked at.
  std::vector<std::optional<size_t>> longestRowsAmong(size_t first, size_t last) const;
  // Up to this many rows, the sample is every row: the columns are sized once, for good, and
  // never widen as the table scrolls (a quarter of a million rows are looked at in some
  // fifteen milliseconds: the largest SARTOVINE beams, fifty segments of 250 elements each cut
  // in twenty, among them).
  static constexpr size_t kRowsReadWhole = 262144;

  static int columnWidth(size_t column) { return column == 0 ? kFirstColumnWidth : kColumnWidth; }
  // Every column but the first is centred; the first keeps the grid's alignment.
  static bool centred(size_t column) { return column >= 1; }

 private:
  class Longest;
  // Up to `count` of the data rows whose lines are the longest, the first ones.
  std::vector<size_t> rowsOfLongestLines(size_t count) const;

  std::vector<std::vector<std::string>> rows_;
  std::shared_ptr<const ResultTable> table_;  // keeps the section's lines
  const ResultSection* section_ = nullptr;
  size_t firstField_ = 1;
};

// The field shown in column 0: 1 for CALVORIN, DORIMA, HALIKO, JORAVEN and SARTOVINE,
// 2 for the modules whose first field is a case number (QUENDRA, TARVELO, WINDAXEL).
int firstShownField(int module);

// `Remplit_Grille_Section`: section k of the table on `columns` columns, headed by the lines of
// the heading template (translation/heading_template.h). A template shorter
// than the columns repeats its last heading; no template leaves the headings empty. A section
// the table does not have gives the heading row alone and no caption. The grid shares the
// table's lines.
ResultGrid Remplit_Grille_Section(std::shared_ptr<const ResultTable> table, size_t k,
                                  const std::vector<std::string>& headingLines, size_t columns, int module);
// The same over a table the grid takes for its own.
ResultGrid Remplit_Grille_Section(ResultTable table, size_t k, const std::vector<std::string>& headingLines,
                                  size_t columns, int module);

}  // namespace gelva::results

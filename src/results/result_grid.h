#pragma once
// What the results window's table shows of one section: headings from a template, one row per
// data row, the window caption. Plain data; the window copies it into its grid.
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "results/result_sections.h"

namespace gelva::results {

struct ResultGrid {
  static constexpr int kHeadingRowHeight = 900;  // twips
  static constexpr int kFirstColumnWidth = 600;
  static constexpr int kColumnWidth = 1200;

  std::vector<std::string> headings;            // row 0, one per column
  std::vector<std::vector<std::string>> rows;   // grid rows 1.., one cell per column
  std::string caption;                          // "title1 - title2", empty when the section has none

  size_t columnCount() const { return headings.size(); }
  // Grid rows including the heading row (`Rows`).
  size_t rowCount() const { return rows.size() + 1; }
  static int columnWidth(size_t column) { return column == 0 ? kFirstColumnWidth : kColumnWidth; }
  // Every column but the first is centred; the first keeps the grid's alignment.
  static bool centred(size_t column) { return column >= 1; }
};

// The field shown in column 0: 1 for CALVORIN, DORIMA, HALIKO, JORAVEN and SARTOVINE,
// 2 for the modules whose first field is a case number (QUENDRA, TARVELO, WINDAXEL).
int firstShownField(int module);

// `Remplit_Grille_Section`: section k of the table on `columns` columns, headed by the lines of
// the heading template (translation/heading_template.h). A template shorter
// than the columns repeats its last heading; no template leaves the headings empty. A section
// the table does not have gives the heading row alone and no caption.
ResultGrid Remplit_Grille_Section(const ResultTable& table, size_t k, const std::vector<std::string>& headingLines,
                                  size_t columns, int module);

}  // namespace gelva::results

/*
 * Builds the text in one pass, heading row first, then the selected rows that exist; the
 * selection's columns play no part.
 */
#include "widgets/system_clipboard_text.h"

#include <algorithm>

namespace gelva::modules {

namespace {
void appendRow(std::string& out, const GridTexts& grid, int row) {
  for (int c = 0; c < grid.Cols(); ++c) {
    out += '\t';
    out += grid.TextMatrix(row, c);
  }
  out += '\r';
}
}  // namespace

std::string systemClipboardText(const GridTexts& grid, const Selection& selection, ProgressSink& progress) {
  if (grid.Rows() < 1) return {};
  const Selection s = selection.dataCells();
  // Progress keeps the full range: rows 3 to 9 with Rows() at 6 end at value 2 of 6.
  const int last = std::min(s.endRow, grid.Rows() - 1);
  std::string out;
  progress.setRange(0, s.endRow - s.startRow);
  appendRow(out, grid, 0);
  for (int i = s.startRow; i <= last; ++i) {
    appendRow(out, grid, i);
    progress.setValue(i - s.startRow);
  }
  return out;
}

}  // namespace gelva::modules

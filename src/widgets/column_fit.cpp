/*
 * Takes the running maximum of the measured widths, then adds the margin: texts of 300 and 450
 * twips give 550.
 */
#include "widgets/column_fit.h"

#include <algorithm>

namespace gelva::modules {

int fittedColumnWidth(const GridTexts& grid, int col, const std::function<int(const std::string&)>& textWidthTwips) {
  constexpr int kMargin = 100;
  int w = 1;
  for (int r = 0; r < grid.Rows(); ++r) w = std::max(w, textWidthTwips(grid.TextMatrix(r, col)));
  return w + kMargin;
}

}  // namespace gelva::modules

/*
 * Counts filled key cells through compteRemplies, and finds the last filled row by scanning
 * upwards.
 */
#include "widgets/filled_rows.h"

namespace gelva::modules {

// `trou` is only ever set to true, so the caller must pass it in as false.
int compteLignes(const GridTexts& g, bool& trou, int col) {
  return compteRemplies(g.Rows(), [&g, col](int r) { return g.TextMatrix(r, col); }, trou);
}

int derniereLigneRemplie(const GridTexts& g) {
  for (int r = g.Rows() - 1; r >= 1; --r)
    for (int c = 1; c < g.Cols(); ++c)
      if (!Trim(g.TextMatrix(r, c)).empty()) return r;
  return 0;
}

}  // namespace gelva::modules

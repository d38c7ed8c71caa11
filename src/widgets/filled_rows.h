#pragma once
// Which rows of a grid are filled, as the entry checks and the transfers into a grid see them:
// only the trimmed text of a cell counts.
#include <string>

#include "base/number_forms.h"
#include "widgets/grid_texts.h"

namespace gelva::modules {

// Filled entries of a line of cells from index 1, the heading at index 0 counting as filled:
// the count stops at the first empty one, and a filled one after it is a gap (`trou` set, the
// count so far returned).
template <typename Cellule>
int compteRemplies(int n, Cellule cellule, bool& trou) {
  int count = 0;
  bool videVu = false;
  for (int k = 1; k < n; ++k) {
    if (Trim(cellule(k)).empty()) {
      videVu = true;
    } else if (videVu) {
      trou = true;
      return count;
    } else {
      ++count;
    }
  }
  return count;
}

// The same down column `col` (the key column, 1 unless a grid keys its rows elsewhere) of
// rows 1 to Rows - 1.
int compteLignes(const GridTexts& g, bool& trou, int col = 1);

// The last data row holding text in any of its data cells; 0 when every row is empty.
int derniereLigneRemplie(const GridTexts& g);

}  // namespace gelva::modules

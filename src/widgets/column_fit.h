#pragma once
// Fitting a column to its texts.
#include <functional>
#include <string>

#include "widgets/grid_texts.h"

namespace gelva::modules {

// Width in twips that fits every text of column `col`, the heading row included: the widest
// text, at least 1 twip, plus a 100-twip margin (an empty column gets 101).
int fittedColumnWidth(const GridTexts& grid, int col, const std::function<int(const std::string&)>& textWidthTwips);

}  // namespace gelva::modules

#pragma once
// The text a grid puts on the system clipboard: the heading row, then the selected rows, every
// column of each (column 0 included), a tab before each cell and a lone carriage return after
// each row.
#include <string>

#include "widgets/grid_texts.h"

namespace gelva::modules {

std::string systemClipboardText(const GridTexts& grid, const Selection& selection, ProgressSink& progress);

}  // namespace gelva::modules

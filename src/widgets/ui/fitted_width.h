#pragma once
// A data grid as wide as its columns: every column shown, its heading included, is in view
// without scrolling sideways, and no empty band is left beside the last one. The grid asks its
// window for that width whenever its columns change, and the window grows to give it
// (growToLayout). A window that has grown as far as its room allows narrows the grid to what is
// left; the grid then scrolls, its row captions kept in view. A grid of a few rows is as tall as
// they are.
class QTableWidget;

namespace gelva {

// Makes `table` follow its columns' width (once).
void fitWidthToColumns(QTableWidget* table);

}  // namespace gelva

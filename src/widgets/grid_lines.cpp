/*
 * Gives rows and columns one set of line operations, with setText choosing the index order. Moving
 * lines is built from copie and blanchit, so texts and row state travel together; in column mode
 * there is no state to carry.
 */
#include "widgets/grid_lines.h"

#include <algorithm>

namespace gelva::modules {

GridMode gridMode(const GridTexts& grid) { return grid.Rows() > grid.Cols() ? GridMode::Rows : GridMode::Columns; }

bool selectionDeLignes(const GridTexts& grid, const Selection& selection, bool choisies) {
  if (choisies) return true;
  const Selection s = selection.dataCells();
  const bool rows = gridMode(grid) == GridMode::Rows;
  const int cells = (rows ? grid.Cols() : grid.Rows()) - 1;
  // In a grid of 10 rows and 4 columns, cells is 3, so the selection must run from column 1 to at
  // least 3.
  return cells > 1 && (rows ? s.startCol : s.startRow) == 1 && (rows ? s.endCol : s.endRow) >= cells;
}

void Lignes::setText(int line, int k, const std::string& t) {
  if (rows_) grid_.setTextMatrix(line, k, t);
  else grid_.setTextMatrix(k, line, t);
}

bool Lignes::vide(int line) const {
  // The text is not trimmed, so a cell holding a space keeps the line from being blank.
  for (int k = 1; k < width(); ++k)
    if (!text(line, k).empty()) return false;
  return true;
}

void Lignes::copie(int from, int to) {
  for (int k = 1; k < width(); ++k) setText(to, k, text(from, k));
  if (rows_) grid_.setRowState(to, grid_.rowState(from));
}

void Lignes::blanchit(int line) {
  for (int k = 1; k < width(); ++k) setText(line, k, {});
  if (rows_) grid_.setRowState(line, {});
}

void Lignes::ouvre(int at) {
  if (!contient(at)) return;
  // Bottom up, so each line is copied before it is overwritten.
  for (int i = count() - 2; i >= at; --i) copie(i, i + 1);
  blanchit(at);
}

void Lignes::retire(int first, int n) {
  if (!contient(first) || n < 1) return;
  const int last = count() - 1;
  n = std::min(n, last - first + 1);
  for (int i = first; i + n <= last; ++i) copie(i + n, i);
  for (int k = 1; k <= n; ++k) blanchit(last - n + k);
}

}  // namespace gelva::modules

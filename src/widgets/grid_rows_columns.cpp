#include "widgets/grid_rows_columns.h"

#include <algorithm>
#include <set>

namespace gelva::modules {

namespace {

bool hasDataCells(const GridTexts& grid) { return grid.Rows() >= 2 && grid.Cols() >= 2; }

// The first selected line, and the last one, in the grid's mode.
int premiere(const Selection& s, GridMode mode) { return mode == GridMode::Rows ? s.startRow : s.startCol; }
int derniere(const Selection& s, GridMode mode) { return mode == GridMode::Rows ? s.endRow : s.endCol; }

// A line left wholly blank is cleared: it drops what it carried, and its lines in the grids
// beside are blanked. Whether it was.
bool videSiBlanche(GridTexts& grid, GridMode mode, int line, Voisines voisines) {
  Lignes lines(grid, mode);
  if (!lines.contient(line) || !lines.vide(line)) return false;
  lines.blanchit(line);
  for (const GrilleVoisine& v : voisines) {
    Lignes l(*v.grille, mode);
    if (l.contient(line + v.decalage)) l.blanchit(line + v.decalage);
  }
  return true;
}

}  // namespace

Insertion Inserer(GridTexts& grid, const Selection& selection, ProgressSink& progress, Voisines voisines) {
  if (!hasDataCells(grid)) return Insertion::Refusee;
  const GridMode mode = gridMode(grid);
  Lignes lines(grid, mode);
  const int last = lines.count() - 1;
  const int first = premiere(selection.dataCells(), mode);
  if (first > last || !lines.text(last, 1).empty()) return Insertion::Refusee;
  // A line of a grid beside that the insertion would push off its end is kept: nothing moves.
  for (const GrilleVoisine& v : voisines) {
    Lignes l(*v.grille, mode);
    if (l.contient(first + v.decalage) && !l.vide(l.count() - 1)) return Insertion::VoisineOccupee;
  }
  progress.setRange(first, last - 1);
  for (int i = last - 1; i >= first; --i) {
    lines.copie(i, i + 1);
    progress.setValue(i);
  }
  lines.blanchit(first);
  for (const GrilleVoisine& v : voisines) Lignes(*v.grille, mode).ouvre(first + v.decalage);
  return Insertion::Faite;
}

void Supprimer(GridTexts& grid, const Selection& selection, ProgressSink& progress, Voisines voisines) {
  if (!hasDataCells(grid)) return;
  const GridMode mode = gridMode(grid);
  const Selection s = selection.dataCells();
  Lignes lines(grid, mode);
  const int last = lines.count() - 1;
  const int first = premiere(s, mode);
  const int end = std::min(derniere(s, mode), last);
  if (first > end) return;
  const int n = end - first + 1;
  progress.setRange(1, n);
  for (int i = first; i + n <= last; ++i) lines.copie(i + n, i);
  for (int k = 1; k <= n; ++k) {
    lines.blanchit(last - n + k);
    progress.setValue(k);
  }
  for (const GrilleVoisine& v : voisines) Lignes(*v.grille, mode).retire(first + v.decalage, n);
}

void Initialiser(GridTexts& grid, ProgressSink& progress, Voisines voisines) {
  progress.setRange(1, grid.Rows() - 1);
  for (int i = 1; i < grid.Rows(); ++i) {
    for (int j = 1; j < grid.Cols(); ++j) grid.setTextMatrix(i, j, {});
    grid.setRowState(i, {});
    progress.setValue(i);
  }
  if (!hasDataCells(grid)) return;
  const GridMode mode = gridMode(grid);
  const int count = Lignes(grid, mode).count();
  for (const GrilleVoisine& v : voisines) {
    Lignes l(*v.grille, mode);
    for (int i = 1; i < count; ++i)
      if (l.contient(i + v.decalage)) l.blanchit(i + v.decalage);
  }
}

bool Efface(GridTexts& grid, const Selection& selection, Voisines voisines, bool lignesChoisies) {
  if (!hasDataCells(grid)) return false;
  const GridMode mode = gridMode(grid);
  const Selection s = selection.dataCells();
  const bool lignes = selectionDeLignes(grid, s, lignesChoisies);
  std::set<int> touchees;
  for (int r = s.startRow; r <= s.endRow && r < grid.Rows(); ++r)
    for (int c = s.startCol; c <= s.endCol && c < grid.Cols(); ++c) {
      // Of cells that are not whole lines, a column the user does not see keeps its text.
      if ((!lignes && !grid.columnShown(c)) || grid.TextMatrix(r, c).empty()) continue;
      grid.setTextMatrix(r, c, {});
      touchees.insert(mode == GridMode::Rows ? r : c);
    }
  // Cells that are not whole lines are texts only: the line keeps what it carries and its lines
  // beside, even when no text is left on it (one cell of a grid of one data row).
  if (lignes)
    for (const int line : touchees) videSiBlanche(grid, mode, line, voisines);
  return !touchees.empty();
}

bool OublieSiVide(GridTexts& grid, int row, int col, Voisines voisines) {
  const GridMode mode = gridMode(grid);
  return videSiBlanche(grid, mode, mode == GridMode::Rows ? row : col, voisines);
}

}  // namespace gelva::modules

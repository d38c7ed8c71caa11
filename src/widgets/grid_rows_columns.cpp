#include "widgets/grid_rows_columns.h"

#include <algorithm>

namespace gelva::modules {

namespace {

// Row mode and column mode are the same work with rows and columns exchanged: this view lets
// one routine do both. A "line" is a row in row mode, a column in column mode.
class Lines {
 public:
  Lines(GridTexts& grid, GridMode mode) : grid_(grid), rows_(mode == GridMode::Rows) {}
  int count() const { return rows_ ? grid_.Rows() : grid_.Cols(); }
  int width() const { return rows_ ? grid_.Cols() : grid_.Rows(); }
  std::string text(int line, int k) const { return rows_ ? grid_.TextMatrix(line, k) : grid_.TextMatrix(k, line); }
  void setText(int line, int k, const std::string& t) {
    if (rows_) grid_.setTextMatrix(line, k, t);
    else grid_.setTextMatrix(k, line, t);
  }
  // What belongs to a row goes where its texts go.
  void copy(int from, int to) {
    for (int k = 1; k < width(); ++k) setText(to, k, text(from, k));
    if (rows_) grid_.setRowState(to, grid_.rowState(from));
  }
  void blank(int line) {
    for (int k = 1; k < width(); ++k) setText(line, k, {});
    if (rows_) grid_.setRowState(line, {});
  }

 private:
  GridTexts& grid_;
  bool rows_;
};

bool hasDataCells(const GridTexts& grid) { return grid.Rows() >= 2 && grid.Cols() >= 2; }

}  // namespace

GridMode gridMode(const GridTexts& grid) { return grid.Rows() > grid.Cols() ? GridMode::Rows : GridMode::Columns; }

bool Inserer(GridTexts& grid, const Selection& selection, ProgressSink& progress) {
  if (!hasDataCells(grid)) return false;
  const GridMode mode = gridMode(grid);
  const Selection s = selection.dataCells();
  Lines lines(grid, mode);
  const int last = lines.count() - 1;
  const int first = mode == GridMode::Rows ? s.startRow : s.startCol;
  if (first > last || !lines.text(last, 1).empty()) return false;
  progress.setRange(first, last - 1);
  for (int i = last - 1; i >= first; --i) {
    lines.copy(i, i + 1);
    progress.setValue(i);
  }
  lines.blank(first);
  return true;
}

void Supprimer(GridTexts& grid, const Selection& selection, ProgressSink& progress) {
  if (!hasDataCells(grid)) return;
  const GridMode mode = gridMode(grid);
  const Selection s = selection.dataCells();
  Lines lines(grid, mode);
  const int last = lines.count() - 1;
  const int first = mode == GridMode::Rows ? s.startRow : s.startCol;
  const int end = std::min(mode == GridMode::Rows ? s.endRow : s.endCol, last);
  if (first > end) return;
  const int n = end - first + 1;
  progress.setRange(1, n);
  for (int i = first; i + n <= last; ++i) lines.copy(i + n, i);
  for (int k = 1; k <= n; ++k) {
    lines.blank(last - n + k);
    progress.setValue(k);
  }
}

void Initialiser(GridTexts& grid, ProgressSink& progress) {
  progress.setRange(1, grid.Rows() - 1);
  for (int i = 1; i < grid.Rows(); ++i) {
    for (int j = 1; j < grid.Cols(); ++j) grid.setTextMatrix(i, j, {});
    grid.setRowState(i, {});
    progress.setValue(i);
  }
}

}  // namespace gelva::modules

/*
 * Keeps a grid's texts and row states in two flat vectors sized once at construction, and edits
 * grids through the GridTexts interface. Cell (row, col) sits at row * cols_ + col, so the bounds
 * are checked before each access: a column past the end would otherwise land in the next row. The
 * free functions work on any GridTexts.
 */
#include "widgets/grid_texts.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::modules {

// rows_ and cols_ are declared before the vectors, so these are sized from counts already clamped
// to 0.
TextGrid::TextGrid(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<size_t>(rows_) * cols_),
      states_(static_cast<size_t>(rows_)) {}

TextGrid TextGrid::fromRows(const std::vector<std::vector<std::string>>& rows) {
  size_t cols = 0;
  // The longest row sets the width: rows of 3 and 1 texts give a 2 by 3 grid.
  for (const auto& r : rows) cols = std::max(cols, r.size());
  TextGrid g(static_cast<int>(rows.size()), static_cast<int>(cols));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) g.setTextMatrix(static_cast<int>(i), static_cast<int>(j), rows[i][j]);
  return g;
}

std::string TextGrid::TextMatrix(int row, int col) const {
  if (!contains(row, col)) return {};
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

void TextGrid::setTextMatrix(int row, int col, const std::string& text) {
  if (contains(row, col)) cells_[static_cast<size_t>(row) * cols_ + col] = text;
}

std::vector<std::vector<std::string>> TextGrid::toRows() const {
  std::vector<std::vector<std::string>> out(rows_);
  for (int i = 0; i < rows_; ++i)
    for (int j = 0; j < cols_; ++j) out[i].push_back(TextMatrix(i, j));
  return out;
}

EtatLigne TextGrid::rowState(int row) const {
  return row >= 0 && row < rows_ ? states_[static_cast<size_t>(row)] : EtatLigne{};
}

void TextGrid::setRowState(int row, const EtatLigne& state) {
  if (row >= 0 && row < rows_) states_[static_cast<size_t>(row)] = state;
}

std::string valeurLigne(const GridTexts& grid, int row, std::string_view cle) {
  const EtatLigne e = grid.rowState(row);
  const auto it = e.valeurs.find(cle);
  return it == e.valeurs.end() ? std::string() : it->second;
}

void ecritValeurLigne(GridTexts& grid, int row, std::string_view cle, const std::string& valeur) {
  // This is a copy: the change reaches the grid only through setRowState below, which also carries
  // the identity back unchanged.
  EtatLigne e = grid.rowState(row);
  if (valeur.empty()) {
    if (const auto it = e.valeurs.find(cle); it != e.valeurs.end()) e.valeurs.erase(it);
  } else {
    e.valeurs[std::string(cle)] = valeur;
  }
  grid.setRowState(row, e);
}

Selection Selection::dataCells() const {
  Selection s;
  // Rows 5 to 0 become 1 to 5; a selection wholly in row 0 becomes row 1.
  s.startRow = std::max(std::min(startRow, endRow), 1);
  s.endRow = std::max(std::max(startRow, endRow), 1);
  s.startCol = std::max(std::min(startCol, endCol), 1);
  s.endCol = std::max(std::max(startCol, endCol), 1);
  return s;
}

void ecritEntetes(GridTexts& grid, const std::vector<std::string>& entetes) {
  const int n = std::min(grid.Cols(), static_cast<int>(entetes.size()));
  for (int c = 0; c < n; ++c) grid.setTextMatrix(0, c, entetes[static_cast<size_t>(c)]);
  // Starts at row 1, so the heading in the corner cell stays.
  for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, Str(r));
}

}  // namespace gelva::modules

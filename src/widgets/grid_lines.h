#pragma once
// A grid seen as a list of lines, as the grid commands see it: its rows when it has more rows
// than columns, else its columns. Line 0 holds the headings and index 0 along a line its label;
// neither is ever moved or blanked. What belongs to a row beside its texts (its state) goes
// where its texts go, and goes with them when the line is blanked.
#include <span>
#include <string>

#include "widgets/grid_texts.h"

namespace gelva::modules {

enum class GridMode { Rows, Columns };
// A grid with more rows than columns is a list of rows; any other grid a list of columns.
GridMode gridMode(const GridTexts& grid);

// Whether `selection` holds whole lines of `grid` (in its mode): chosen so by the user from
// their labels (`choisies`), or every data cell along them where a line has more than one. One
// cell alone is not a line, though in a grid of one data row it spans its column.
bool selectionDeLignes(const GridTexts& grid, const Selection& selection, bool choisies = false);

class Lignes {
 public:
  Lignes(GridTexts& grid, GridMode mode) : grid_(grid), rows_(mode == GridMode::Rows) {}

  // Lines, line 0 included; cells along a line, its label included.
  int count() const { return rows_ ? grid_.Rows() : grid_.Cols(); }
  int width() const { return rows_ ? grid_.Cols() : grid_.Rows(); }
  bool contient(int line) const { return line >= 1 && line < count(); }

  std::string text(int line, int k) const { return rows_ ? grid_.TextMatrix(line, k) : grid_.TextMatrix(k, line); }
  void setText(int line, int k, const std::string& t);
  // Every data cell of the line is blank.
  bool vide(int line) const;

  // Line `to` takes line `from`'s texts and state.
  void copie(int from, int to);
  // The line's data cells blanked and its state dropped.
  void blanchit(int line);
  // Lines at..last-1 move one down, the last one falling off; line `at` is blanked.
  void ouvre(int at);
  // Lines first..first+n-1 go; those below move up, and the last n lines are blanked.
  void retire(int first, int n);

 private:
  GridTexts& grid_;
  bool rows_;
};

// A grid whose lines are another grid's lines (the first grid's), in that grid's mode: a pile's
// properties beside the pile grid, a layer's consolidation degrees beside the layer grid. Its
// line k + decalage stands for line k of the first grid.
struct GrilleVoisine {
  GridTexts* grille = nullptr;
  int decalage = 0;
};
using Voisines = std::span<const GrilleVoisine>;

}  // namespace gelva::modules

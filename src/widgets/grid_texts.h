#pragma once
// The grid model every grid command works on: a table of texts whose row 0 (headings) and
// column 0 (row labels) count as cells; data cells are rows 1..Rows-1, columns 1..Cols-1.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gelva::modules {

// What belongs to a row beside its texts: the identity a dialog aimed at the row follows, and
// named values (a layer's database link, a curve). The grid commands move them with the row and
// drop them with a blanked row; a paste brings the copied rows' values, never their identity.
struct EtatLigne {
  uint64_t identite = 0;  // 0: none given yet
  std::map<std::string, std::string, std::less<>> valeurs;
  bool operator==(const EtatLigne&) const = default;
};

class GridTexts {
 public:
  virtual ~GridTexts() = default;
  virtual int Rows() const = 0;
  virtual int Cols() const = 0;
  // Empty text outside the grid.
  virtual std::string TextMatrix(int row, int col) const = 0;
  // Ignored outside the grid.
  virtual void setTextMatrix(int row, int col, const std::string& text) = 0;

  bool contains(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }

  // A grid that keeps no row state reads none and ignores writes.
  virtual EtatLigne rowState(int /*row*/) const { return {}; }
  virtual void setRowState(int /*row*/, const EtatLigne& /*state*/) {}

  // Whether the user sees column `col` (a filter or a mode may hide some): the commands that
  // act on a selection copy, paste and blank only the columns shown.
  virtual bool columnShown(int /*col*/) const { return true; }
};

// Value `cle` of the row's state, "" when none.
std::string valeurLigne(const GridTexts& grid, int row, std::string_view cle);
// Sets value `cle` of the row's state; an empty value removes it.
void ecritValeurLigne(GridTexts& grid, int row, std::string_view cle, const std::string& valeur);

// A grid held in memory.
class TextGrid final : public GridTexts {
 public:
  TextGrid(int rows, int cols);
  // Rows of cells, row 0 first; short rows are padded with empty cells.
  static TextGrid fromRows(const std::vector<std::vector<std::string>>& rows);

  int Rows() const override { return rows_; }
  int Cols() const override { return cols_; }
  std::string TextMatrix(int row, int col) const override;
  void setTextMatrix(int row, int col, const std::string& text) override;
  std::vector<std::vector<std::string>> toRows() const;
  EtatLigne rowState(int row) const override;
  void setRowState(int row, const EtatLigne& state) override;
  bool columnShown(int col) const override { return !hidden_.contains(col); }
  void hideColumn(int col) { hidden_.insert(col); }

 private:
  int rows_, cols_;
  std::vector<std::string> cells_;
  std::vector<EtatLigne> states_;
  std::set<int> hidden_;
};

// The heading row (row 0) from a template's lines, as far as both go, and the row numbers of
// column 0 with their sign position (" 1", " 2" ...).
void ecritEntetes(GridTexts& grid, const std::vector<std::string>& entetes);

// First and last selected row and column, as the grid reports them.
struct Selection {
  int startRow = 1, endRow = 1, startCol = 1, endCol = 1;

  // The commands never touch row 0 or column 0: a bound below 1 is taken as 1, and the
  // bounds are put in order.
  Selection dataCells() const;
};

// Progress of a long command (the progress window's bar).
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void setRange(int minimum, int maximum) = 0;
  virtual void setValue(int value) = 0;
};

class NoProgress final : public ProgressSink {
 public:
  void setRange(int, int) override {}
  void setValue(int) override {}
};

}  // namespace gelva::modules

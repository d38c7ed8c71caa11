#pragma once
// The records of a data grid as the entry checks count them: one per row, its key cell in
// column 1, or one per column, its key cell in row 1.
#include "widgets/grid_texts.h"

namespace gelva::modules {

enum class SensEnregistrements { Lignes, Colonnes };

struct CompteEnregistrements {
  int nombre = 0;     // filled records from record 1
  bool trou = false;  // a filled record after an empty one
};

// Counts from record 1 up to the first empty key cell (blanks do not fill a cell). The heading
// before record 1 never stops the count, so a grid whose heading template is missing still
// counts its records.
CompteEnregistrements compteEnregistrements(const GridTexts& grid, SensEnregistrements sens);

// A grid read with its rows and columns exchanged, so a grid of column records is checked as
// one of rows: cell (r, c) is the grid's cell (c, r).
class GrilleTransposee final : public GridTexts {
 public:
  explicit GrilleTransposee(GridTexts& grid) : grid_(grid) {}
  int Rows() const override { return grid_.Cols(); }
  int Cols() const override { return grid_.Rows(); }
  std::string TextMatrix(int row, int col) const override { return grid_.TextMatrix(col, row); }
  void setTextMatrix(int row, int col, const std::string& text) override { grid_.setTextMatrix(col, row, text); }

 private:
  GridTexts& grid_;
};

}  // namespace gelva::modules

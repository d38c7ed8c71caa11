#pragma once
// The grid model the windows expect, over a QTableWidget or a table view over a model of its
// own: row 0 and column 0 are fixed heading
// cells that count as cells, cells are read and written with TextMatrix, the selection is
// Row/Col (its anchor, the current cell) to RowSel/ColSel, and column widths are in twips, a
// width of 1 twip or less hiding the column. A width is a minimum: a visible column grows to
// show every text written into it whole. Row 0 and column 0 stay in view when the grid scrolls.
// Data cells align by the grid's general rule, a number to the right and any other text to the
// left, unless their column is given an alignment of its own. Over a view with a model of its
// own, the rows, columns and alignments are the model's: only a QTableWidget has them set here.
#include <QString>
#include <Qt>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "widgets/grid_texts.h"

class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace gelva {

class GridAdapter {
 public:
  explicit GridAdapter(QTableView* table);
  QTableView* table() const { return table_; }

  // Gives a table the grid's look and manners: no Qt headers, no editor of its own, one
  // contiguous selection, fixed row 0 and column 0 kept in view; a QTableWidget gets `rows` and
  // `cols`.
  static void prepare(QTableView* table, int rows, int cols);

  int Rows() const;
  int Cols() const;
  // Whether column `col` is hidden (a filter, a mode).
  bool ColHidden(int col) const;
  void setRows(int rows);
  void setCols(int cols);

  // Empty text outside the grid; writes outside it are ignored.
  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);

  // The current cell; -1 when there is none.
  int Row() const;
  int Col() const;
  // Making a cell current collapses the selection onto it.
  void setRow(int row);
  void setCol(int col);
  // The far corner of the selection.
  int RowSel() const;
  int ColSel() const;
  void setRowSel(int row);
  void setColSel(int col);
  // Text of the current cell.
  QString Text() const;
  void setText(const QString& text);

  // First and last selected row and column (the current cell when nothing is selected).
  modules::Selection selection() const;
  // Selects the block from (row, col), which becomes current, to (rowSel, colSel).
  void select(int row, int col, int rowSel, int colSel);

  int ColWidth(int col) const;
  // The column at the width asked, widened for the cells it holds.
  void setColWidth(int col, int widthTwips);
  // The width in pixels setColWidth(col, widthTwips) gives the column, shown or not.
  int shownWidth(int col, int widthTwips) const;
  // The column at the width asked, its cells not measured: for a fill about to write over them
  // that widens the column for what it writes (widenFor).
  void setColWidthBeforeFill(int col, int widthTwips);

  static bool isFixed(int row, int col) { return row == 0 || col == 0; }

  // The alignment of the data cells of column `col`, in place of the general rule.
  void setColAlignment(int col, Qt::Alignment alignment);

  // The column widened, when needed, so that the cell's text shows whole (setTextMatrix does it
  // for each cell it writes; a fill that writes its items itself calls it once per column).
  void widenFor(int row, int col);

  // What belongs to the row beside its texts (kept by a QTableWidget only).
  modules::EtatLigne rowState(int row) const;
  void setRowState(int row, const modules::EtatLigne& state);
  // The row's identity, given now when it has none yet; 0 outside the grid.
  uint64_t identiteLigne(int row);
  // The row holding identity `identite` now, 0 when no row holds it any more.
  int ligneDe(uint64_t identite) const;

 private:
  QTableWidgetItem* item(int row, int col) const;
  void applyColWidth(int col, int widthTwips, bool measureCells);
  // Pixels the cell's text needs to show whole.
  int textWidth(int row, int col) const;
  // How the data cell of `col` holding `text` aligns.
  Qt::Alignment alignmentFor(int col, const QString& text) const;
  QTableView* table_;
  QTableWidget* widget_;  // the same table when it is a QTableWidget, else nothing
};

// A copy of the grid's cells, for a reading that leaves the grid as it stands (a check writes
// its row labels); with `donnees` false, its data cells are left empty, for a filling apart.
modules::TextGrid copieGrille(QTableView* table, bool donnees = true);

// The table seen by the grid commands of the core.
class GridAdapterTexts final : public modules::GridTexts {
 public:
  explicit GridAdapterTexts(GridAdapter grid) : grid_(grid) {}
  int Rows() const override { return grid_.Rows(); }
  int Cols() const override { return grid_.Cols(); }
  std::string TextMatrix(int row, int col) const override { return grid_.TextMatrix(row, col).toStdString(); }
  void setTextMatrix(int row, int col, const std::string& text) override {
    grid_.setTextMatrix(row, col, QString::fromStdString(text));
  }
  modules::EtatLigne rowState(int row) const override { return grid_.rowState(row); }
  void setRowState(int row, const modules::EtatLigne& state) override { grid_.setRowState(row, state); }
  bool columnShown(int col) const override { return !grid_.ColHidden(col); }

 private:
  GridAdapter grid_;
};

// A window's grids as texts, held together with the module's bundle of references to them, in
// grid order: the grids on screen, or copies of them (modules::TextGrid) for a reading that
// leaves the window as it stands. A bundle that numbers its grids from 1 (an array of pointers)
// gets nothing in place 0.
template <class Bundle, std::size_t N, class Texts = GridAdapterTexts>
struct GridBundle {
  explicit GridBundle(const std::array<QTableWidget*, N>& tables)
    requires std::is_same_v<Texts, GridAdapterTexts>
      : textes(depuis(tables, true, std::make_index_sequence<N>{})), grilles(lie(std::make_index_sequence<N>{})) {}
  // Copies (copieGrille), their data cells left empty unless `donnees`.
  GridBundle(const std::array<QTableWidget*, N>& tables, bool donnees)
    requires std::is_same_v<Texts, modules::TextGrid>
      : textes(depuis(tables, donnees, std::make_index_sequence<N>{})), grilles(lie(std::make_index_sequence<N>{})) {}
  // The bundle refers to `textes`: it stays where it was made.
  GridBundle(const GridBundle&) = delete;
  GridBundle& operator=(const GridBundle&) = delete;
  // Handed as the bundle to the module's fill, check and reading.
  operator Bundle&() { return grilles; }

  std::array<Texts, N> textes;
  Bundle grilles;

 private:
  template <std::size_t... I>
  static std::array<Texts, N> depuis(const std::array<QTableWidget*, N>& tables, bool donnees,
                                     std::index_sequence<I...>) {
    if constexpr (std::is_same_v<Texts, GridAdapterTexts>)
      return {Texts(GridAdapter(tables[I]))...};
    else
      return {copieGrille(tables[I], donnees)...};
  }
  template <std::size_t... I>
  Bundle lie(std::index_sequence<I...>) {
    if constexpr (requires { Bundle{textes[I]...}; })
      return Bundle{textes[I]...};
    else
      return Bundle{{nullptr, &textes[I]...}};
  }
};

}  // namespace gelva

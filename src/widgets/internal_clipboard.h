#pragma once
// The program's own clipboard: a block of cell texts copied from one grid and pasted into any
// other, kept for the whole run. Whole rows (a block from column 1) bring what belongs to them.
#include <optional>
#include <string>
#include <vector>

#include "widgets/grid_texts.h"

namespace gelva::modules {

class PressePapiersInterne {
 public:
  static constexpr int kColumns = 21;  // column offsets 0..20
  static constexpr int kRows = 251;    // row offsets 0..250

  PressePapiersInterne() : entries_(kColumns * kRows) {}

  // Entry (column offset, row offset); empty outside the capacity.
  const std::string& entry(int col, int row) const;
  void setEntry(int col, int row, const std::string& text);
  void Efface_Presse_Papiers_Interne();
  bool isEmpty() const;

  // The row state's values of row offset `row` when the block was copied from column 1.
  const std::optional<EtatLigne>& rowState(int row) const;
  void setRowState(int row, const EtatLigne& state);

 private:
  static bool inside(int col, int row) { return col >= 0 && row >= 0 && col < kColumns && row < kRows; }
  std::vector<std::string> entries_;
  std::vector<std::optional<EtatLigne>> states_ = std::vector<std::optional<EtatLigne>>(kRows);
};

// Copies the selected data cells into the clipboard, which is emptied first. Cells beyond its
// capacity are left out.
void Copier(const GridTexts& grid, const Selection& selection, PressePapiersInterne& clipboard,
            ProgressSink& progress);

// Pastes the clipboard with its top-left entry on the first selected cell, clipped at the grid's
// last row and column; empty entries leave their cells as they are. Rows copied from column 1
// and pasted at column 1 bring their state's values (a link, a curve) and keep the identity of
// the row they land on, unless the copied row was empty.
void Coller(GridTexts& grid, const Selection& selection, const PressePapiersInterne& clipboard,
            ProgressSink& progress);

}  // namespace gelva::modules

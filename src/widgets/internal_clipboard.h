#pragma once
// The program's own clipboard: a block of cell texts copied from one grid and pasted into any
// other, kept for the whole run. A paste copies texts, never what a row is: a row whose first
// cell a paste writes is a new row, carrying nothing of the row it was nor of the row copied.
// Whole lines copied from a grid with grids beside (grid_lines.h) take those grids' lines with
// them, for a paste into the same grid.
#include <string>
#include <string_view>
#include <vector>

#include "widgets/grid_lines.h"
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

  // The lines of the grids beside the grid copied: grid k, line offset i, the texts along the
  // line from index 1 (element 0 unused). Empty when none were copied.
  struct LignesVoisines {
    std::string origine;  // the grid copied, as the caller names it
    std::vector<std::vector<std::vector<std::string>>> grilles;
  };
  const LignesVoisines& voisines() const { return voisines_; }
  void setVoisines(LignesVoisines v) { voisines_ = std::move(v); }

 private:
  static bool inside(int col, int row) { return col >= 0 && row >= 0 && col < kColumns && row < kRows; }
  std::vector<std::string> entries_;
  LignesVoisines voisines_;
};

// Copies the selected data cells into the clipboard, which is emptied first. Cells beyond its
// capacity are left out. A block of whole lines (from column 1 in row mode, row 1 in column
// mode) of a grid named `origine` takes its lines in the grids beside.
void Copier(const GridTexts& grid, const Selection& selection, PressePapiersInterne& clipboard,
            ProgressSink& progress, Voisines voisines = {}, std::string_view origine = {});

// The rows a paste of `clipboard` at `selection` makes new rows (Coller's rule), each
// dropping what it carried: asked about before the paste where that is the user's data.
std::vector<int> lignesRemplacees(const GridTexts& grid, const Selection& selection,
                                  const PressePapiersInterne& clipboard);

// Pastes the clipboard with its top-left entry on the first selected cell, clipped at the grid's
// last row and column; empty entries leave their cells as they are. A row whose column 1 takes
// a text is a new row: its state is dropped, its identity included, and so is that of its rows
// in the grids beside. Pasted from column 1 (row 1 in column mode) into the grid the lines were
// copied from (`origine`), the lines that take a text in their first cell take the copied lines
// of the grids beside, by the same rule.
void Coller(GridTexts& grid, const Selection& selection, const PressePapiersInterne& clipboard,
            ProgressSink& progress, Voisines voisines = {}, std::string_view origine = {});

}  // namespace gelva::modules

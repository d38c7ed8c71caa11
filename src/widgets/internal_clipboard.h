#pragma once
// The program's own clipboard: a block of cell texts copied from one grid and pasted into any
// other, kept for the whole run. A paste copies texts, never what a row is: whole rows pasted
// make new rows, carrying nothing of the rows they were nor of the rows copied. Whole lines
// copied from a grid with grids beside (grid_lines.h) take those grids' lines with them, for a
// paste into the same grid. A block of cells that are not whole lines is texts only, even in
// column 1: a row keeps what it is, and the grids beside are left as they are.
#include <optional>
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

  // The mode of the grid whose whole lines were copied (selectionDeLignes); none when the
  // block copied was not whole lines.
  std::optional<GridMode> lignes() const { return lignes_; }
  void setLignes(std::optional<GridMode> mode) { lignes_ = mode; }

 private:
  static bool inside(int col, int row) { return col >= 0 && row >= 0 && col < kColumns && row < kRows; }
  std::vector<std::string> entries_;
  LignesVoisines voisines_;
  std::optional<GridMode> lignes_;
};

// Copies the selected data cells into the clipboard, which is emptied first. Cells beyond its
// capacity are left out. Whole lines (selectionDeLignes, `lignesChoisies` saying the user chose
// them from their labels) of a grid named `origine` take their lines in the grids beside.
void Copier(const GridTexts& grid, const Selection& selection, PressePapiersInterne& clipboard,
            ProgressSink& progress, Voisines voisines = {}, std::string_view origine = {},
            bool lignesChoisies = false);

// The rows a paste of `clipboard` at `selection` makes new rows (Coller's rule), each
// dropping what it carried: asked about before the paste where that is the user's data.
std::vector<int> lignesRemplacees(const GridTexts& grid, const Selection& selection,
                                  const PressePapiersInterne& clipboard);

// Pastes the clipboard with its top-left entry on the first selected cell, clipped at the grid's
// last row and column; empty entries leave their cells as they are. Whole lines copied and
// pasted from the first cell of a line (column 1, or row 1 in column mode) of a grid in the same
// mode are pasted as lines: a row whose column 1 takes a text is a new row, its state dropped,
// its identity included, and so is that of its rows in the grids beside; into the grid they
// were copied from (`origine`), the lines that take a text in their first cell take the copied
// lines of the grids beside, by the same rule. Anything else pastes texts only.
void Coller(GridTexts& grid, const Selection& selection, const PressePapiersInterne& clipboard,
            ProgressSink& progress, Voisines voisines = {}, std::string_view origine = {});

}  // namespace gelva::modules

#pragma once
// Inserting, deleting and clearing rows or columns of a grid. The grid keeps its size: texts
// move within it and the cells that fall free are blanked. Row 0 and column 0 never change.
// The grids beside it (Voisines), whose lines are its lines, move and are cleared with them.
#include "widgets/grid_lines.h"
#include "widgets/grid_texts.h"

namespace gelva::modules {

enum class Insertion {
  Faite,
  Refusee,         // the last row (column) occupied, its cell in column 1 (row 1) holding text,
                   // or no data cells: nothing changed, nothing said
  VoisineOccupee,  // a grid beside would lose its last line, which holds text: nothing changed
};

// Opens one blank row (or column) at the first selected one, and the same line in the grids
// beside.
Insertion Inserer(GridTexts& grid, const Selection& selection, ProgressSink& progress, Voisines voisines = {});

// Removes the selected rows (or columns), and the same lines of the grids beside; the
// following ones move up (left) and the last ones become blank.
void Supprimer(GridTexts& grid, const Selection& selection, ProgressSink& progress, Voisines voisines = {});

// Blanks every data cell, and the lines of the grids beside that stand for its lines.
void Initialiser(GridTexts& grid, ProgressSink& progress, Voisines voisines = {});

// The Delete key: blanks the selected data cells. Of whole lines selected (selectionDeLignes,
// `lignesChoisies` saying the user chose them from their labels), a line that it leaves wholly
// blank is cleared: it drops what it carried (its row's state), and its lines in the grids beside
// are blanked. Other cells are blanked alone. Returns whether a cell changed.
bool Efface(GridTexts& grid, const Selection& selection, Voisines voisines = {}, bool lignesChoisies = false);

// A line emptied by typing and left empty by the user: if the line holding cell (row, col) is
// still wholly blank, it is cleared as the Delete key clears it: it drops what it carried (typed
// into again, it is a new line) and its lines in the grids beside are blanked. Returns whether
// the line was cleared.
bool OublieSiVide(GridTexts& grid, int row, int col, Voisines voisines = {});

// How the user changed a grid's lines, for the windows that keep something beside them.
enum class ChangementLignes {
  Insertion,
  Suppression,
  Collage,
  Effacement,  // the Delete key, a line emptied by typing and left empty, Initialiser
};

}  // namespace gelva::modules

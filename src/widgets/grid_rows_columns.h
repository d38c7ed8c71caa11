#pragma once
// Inserting, deleting and clearing rows or columns of a grid. The grid keeps its size: texts
// move within it and the cells that fall free are blanked. Row 0 and column 0 never change.
#include "widgets/grid_texts.h"

namespace gelva::modules {

// A grid with more rows than columns is a list of rows; any other grid a list of columns.
enum class GridMode { Rows, Columns };
GridMode gridMode(const GridTexts& grid);

// Opens one blank row (or column) at the first selected one. Refused, with nothing changed,
// when the last row (column) is occupied, its cell in column 1 (row 1) holding text.
// Returns false when refused or when the grid has no data cells.
bool Inserer(GridTexts& grid, const Selection& selection, ProgressSink& progress);

// Removes the selected rows (or columns); the following ones move up (left) and the last ones
// become blank.
void Supprimer(GridTexts& grid, const Selection& selection, ProgressSink& progress);

// Blanks every data cell.
void Initialiser(GridTexts& grid, ProgressSink& progress);

}  // namespace gelva::modules

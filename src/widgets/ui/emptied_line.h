#pragma once
// A line of a data grid emptied by typing (its last character gone) keeps what it carried (its
// row's state, its lines in the grids beside) while the user may retype it in place. It is
// cleared as the Delete key clears it (modules::OublieSiVide) once the user leaves it empty:
// the current cell goes to another line, the focus leaves the grid, a press lands outside it,
// a command's key is pressed or a grid command acts on it.

namespace gelva {
class GridProtocol;

// The line of `protocol`'s grid that typing left blank, if it waits, is cleared now (if it is
// still blank). Whatever acts on the grid's lines or reads them for storing comes after this.
void settleEmptiedLine(GridProtocol* protocol);

}  // namespace gelva

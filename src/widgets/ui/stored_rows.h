#pragma once
// Which rows of a window's data grids stand for the rows its data store. A window that shows
// its data as stored (just filled from them, or just stored into them) records the identity of
// each of its grids' rows; its Annuler, which fills the grids again from the stored data, gives
// each stored row its identity back, wherever the edits since had moved it. A dialog aimed at a
// row (CelluleCible) then lands on the row it was opened for, or says that row is gone.
#include <cstdint>
#include <functional>

class QTableWidget;
class QWidget;

namespace gelva {
class ModuleWindow;

// The identities of the rows of `window`'s data grids, as they stand, are those of its stored
// rows. Rows without one are given one.
void retientLignesStockees(QWidget* window);

// The stored row that the row of identity `identite` of `grid` stands for, as last recorded
// (1 for the first); 0 when none: a row added since, or a grid whose rows were never recorded.
int ligneStockee(const QTableWidget* grid, uint64_t identite);

// A module window records its rows each time it shows its data as stored
// (ModuleWindow::donneesEnPhase). Called once, by the window's constructor.
void suitLignesStockees(ModuleWindow* window);

// The window's grids filled again from the stored data by `remplit`: every row first drops what
// it carried, then the stored rows take their recorded identities back. A row an edit had added
// gets none: a dialog aimed at it says it is gone.
void remplitCommeStocke(QWidget* window, const std::function<void()>& remplit);

}  // namespace gelva

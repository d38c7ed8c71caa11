#include "modules/ui/faulty_cell.h"

#include <QTableWidget>

#include "modules/ui/grid_adapter.h"

namespace gelva {

void placeOnFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  if (!faute) return;
  GridAdapter a(grid);
  a.setRow(faute->ligne);
  a.setCol(faute->colonne);
}

void focusFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  placeOnFaultyCell(grid, faute);
  grid->setFocus();
}

}  // namespace gelva

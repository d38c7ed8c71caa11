#include "modules/ui/faulty_cell.h"

#include <QTableWidget>

#include "modules/ui/grid_adapter.h"

namespace gelva {

void focusFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  if (faute) {
    GridAdapter a(grid);
    a.setRow(faute->ligne);
    a.setCol(faute->colonne);
  }
  grid->setFocus();
}

}  // namespace gelva

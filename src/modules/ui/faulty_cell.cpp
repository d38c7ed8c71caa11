#include "modules/ui/faulty_cell.h"

#include <QTableWidget>

#include "modules/ui/grid_adapter.h"
#include "modules/ui/grid_protocol.h"

namespace gelva {

void placeOnFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  if (!faute) return;
  GridAdapter a(grid);
  a.setRow(faute->ligne);
  a.setCol(faute->colonne);
}

void focusFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  placeOnFaultyCell(grid, faute);
  // The keys typed next go to the faulty cell, and replace what it holds.
  if (GridProtocol* protocol = GridProtocol::of(grid)) protocol->endTyping();
  grid->setFocus(Qt::OtherFocusReason);
}

}  // namespace gelva

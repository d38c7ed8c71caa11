#pragma once
// Row 0 of a grid is its headings, an ordinary row of cells. Once the rows scroll, a copy of it
// stands over the top of the grid, so the headings stay in view: same model, same columns and
// widths, same horizontal scroll. Clicks on the copy reach the grid as clicks on row 0.
#include <QModelIndex>
#include <QPoint>

class QTableView;

namespace gelva {

// Puts the copy over `table` (once).
void freezeHeadingRow(QTableView* table);

// The cell under `viewportPos` of the grid's viewport, the frozen headings included.
QModelIndex cellAt(const QTableView* table, QPoint viewportPos);

}  // namespace gelva

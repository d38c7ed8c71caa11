#pragma once
// Row 0 of a grid holds its headings and column 0 its row captions, ordinary cells both. Once
// the rows scroll, a copy of row 0 stands over the top of the grid; once the columns scroll, a
// copy of column 0 stands down its left side (and a copy of their common cell in the corner),
// so headings and row captions stay in view: same model, same widths and heights, same scroll.
// Clicks on a copy reach the grid as clicks on the cell copied, and the current cell is never
// left hidden under a copy.
#include <QModelIndex>
#include <QPoint>

class QTableView;

namespace gelva {

// Puts the copies over `table` (once).
void freezeHeadings(QTableView* table);

// The cell under `viewportPos` of the grid's viewport, the frozen copies included.
QModelIndex cellAt(const QTableView* table, QPoint viewportPos);

}  // namespace gelva

#pragma once
// The headings of a grid shaped like one of the CALVORIN window's grids, from that grid's
// template (cvrgrid<n>.txt of the language's folder), and its row numbers.
class QTableWidget;
class QWidget;

namespace gelva::calvorin {

// A missing or short template leaves the headings it lacks empty, said once to `window`.
void metEntetesCvr(QWidget* window, QTableWidget* grid, int modele);

}  // namespace gelva::calvorin

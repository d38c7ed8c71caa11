#pragma once
// The headings of a grid shaped like one of the CALVORIN window's grids, from that grid's
// template (cvrgrid<n>.txt of the language's folder), and its row numbers.
class QTableWidget;

namespace gelva::calvorin {

// A missing or short template leaves the headings it lacks empty.
void metEntetesCvr(QTableWidget* grid, int modele);

}  // namespace gelva::calvorin

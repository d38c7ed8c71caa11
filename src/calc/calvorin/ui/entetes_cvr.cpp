/*
 * Fetches as many template headings as the grid has columns and writes them into it, so the column
 * count must be set before the call.
 */
#include "calc/calvorin/ui/entetes_cvr.h"

#include <QTableWidget>

#include "calc/calvorin/saisie_calvorin.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"

namespace gelva::calvorin {

void metEntetesCvr(QWidget* window, QTableWidget* grid, int modele) {
  GridAdapterTexts texts{GridAdapter(grid)};
  ecritEntetes(texts, gridHeadings(window, "cvr", modele, static_cast<size_t>(grid->columnCount())).headings);
}

}  // namespace gelva::calvorin

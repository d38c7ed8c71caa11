#include "widgets/ui/stored_rows.h"

#include <QTableWidget>
#include <QVariant>

#include "frame/ui/module_window.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"

namespace gelva {

namespace {

// The identities of the stored rows, row 1 first, kept by the grid.
const char* const kLignesStockees = "gelvaStoredRows";

// The window's own data grids: those a dialog of it holds are its dialog's.
QList<QTableWidget*> grillesDonnees(QWidget* window) {
  QList<QTableWidget*> out;
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    const GridProtocol* p = GridProtocol::of(g);
    if (p && !p->readOnly && g->window() == window->window()) out << g;
  }
  return out;
}

}  // namespace

void retientLignesStockees(QWidget* window) {
  if (!window) return;
  for (QTableWidget* grid : grillesDonnees(window)) {
    GridAdapter g(grid);
    QVariantList ids;
    for (int r = 1; r < g.Rows(); ++r) ids << QVariant::fromValue<qulonglong>(g.identiteLigne(r));
    grid->setProperty(kLignesStockees, ids);
  }
}

int ligneStockee(const QTableWidget* grid, uint64_t identite) {
  if (!grid || identite == 0) return 0;
  const QVariantList ids = grid->property(kLignesStockees).toList();
  for (qsizetype k = 0; k < ids.size(); ++k)
    if (ids[k].toULongLong() == identite) return int(k) + 1;
  return 0;
}

void suitLignesStockees(ModuleWindow* window) {
  if (!window) return;
  QObject::connect(window, &ModuleWindow::donneesEnPhase, window, [window] { retientLignesStockees(window); });
}

void remplitCommeStocke(QWidget* window, const std::function<void()>& remplit) {
  if (!window) return;
  const QList<QTableWidget*> grilles = grillesDonnees(window);
  for (QTableWidget* grid : grilles) {
    GridAdapter g(grid);
    for (int r = 1; r < g.Rows(); ++r) g.setRowState(r, {});
  }
  remplit();
  for (QTableWidget* grid : grilles) {
    GridAdapter g(grid);
    const QVariantList ids = grid->property(kLignesStockees).toList();
    for (int r = 1; r < g.Rows(); ++r) {
      modules::EtatLigne e = g.rowState(r);
      e.identite = r - 1 < ids.size() ? ids[r - 1].toULongLong() : 0;
      g.setRowState(r, e);
    }
  }
  // What the grids show is what is stored, as it was recorded.
  retientLignesStockees(window);
}

}  // namespace gelva

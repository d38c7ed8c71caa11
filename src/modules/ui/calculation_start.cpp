#include "modules/ui/calculation_start.h"

#include <QTableWidget>

#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "soildb/ui/database_links.h"
#include "widgets/filled_rows.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva {

namespace {

// The module's layer grid when it names no layer at all (a named row after an empty one is left
// to the window's own check).
QTableWidget* grilleSansCouche(int module) {
  const ModuleLayerGrid* entry = Session::instance().soilDatabase().layerGrid(module);
  if (!entry || !entry->grid) return nullptr;
  const GridAdapterTexts texts{GridAdapter(entry->grid)};
  bool trou = false;
  return modules::compteLignes(texts, trou) == 0 && !trou ? entry->grid.data() : nullptr;
}

}  // namespace

std::optional<Validation> valideAvantCalcul(QWidget* fenetre, int module, const std::function<int()>& valider) {
  if (calculEnCours(fenetre)) return std::nullopt;
  if (QTableWidget* couches = grilleSansCouche(module)) {
    refuseSansCouche(fenetre, module);
    // The keys go to the first layer's row, where the soil is typed.
    goToFault(fenetre, LieuSaisie{couches->objectName().toStdString(), 1, 1});
    return std::nullopt;
  }
  return valide(valider);
}

}  // namespace gelva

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

// The grid of layers (`couches`, else the module's layer grid) when it names no layer at all (a
// named row after an empty one is left to the window's own check).
QTableWidget* grilleSansCouche(int module, QTableWidget* couches) {
  if (!couches) {
    const ModuleLayerGrid* entry = Session::instance().soilDatabase().layerGrid(module);
    if (entry) couches = entry->grid;
  }
  if (!couches) return nullptr;
  const GridAdapterTexts texts{GridAdapter(couches)};
  bool trou = false;
  return modules::compteLignes(texts, trou) == 0 && !trou ? couches : nullptr;
}

}  // namespace

std::optional<Validation> valideAvantCalcul(QWidget* fenetre, int module, const std::function<int()>& valider,
                                            QTableWidget* grille) {
  if (calculEnCours(fenetre)) return std::nullopt;
  if (QTableWidget* couches = grilleSansCouche(module, grille)) {
    refuseSansCouche(fenetre, module);
    // The keys go to the first layer's row, where the soil is typed.
    goToFault(fenetre, LieuSaisie{couches->objectName().toStdString(), 1, 1});
    return std::nullopt;
  }
  return valide(valider);
}

}  // namespace gelva

#include "modules/ui/calculation_start.h"

#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "soildb/ui/database_links.h"
#include "widgets/filled_rows.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva {

namespace {

// The module's layer grid names no layer at all (a named row after an empty one is left to the
// window's own check).
bool sansCouche(int module) {
  const ModuleLayerGrid* entry = Session::instance().soilDatabase().layerGrid(module);
  if (!entry) return false;
  const GridAdapterTexts texts{GridAdapter(entry->grid)};
  bool trou = false;
  return modules::compteLignes(texts, trou) == 0 && !trou;
}

}  // namespace

std::optional<Validation> valideAvantCalcul(QWidget* fenetre, int module, const std::function<int()>& valider) {
  if (calculEnCours(fenetre)) return std::nullopt;
  if (sansCouche(module)) {
    Session& s = Session::instance();
    s.dialogs().message(fenetre, s.TabERR(kMsgSansCouche), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return std::nullopt;
  }
  return valide(valider);
}

}  // namespace gelva

#include "app/ui/result_routine_registrations.h"

#include "calc/calvorin/ui/affiche_resultats_calvorin.h"
#include "calc/sartovine/ui/affiche_resultats_sartovine.h"
#include "calc/tarvelo/ui/resultats_tarvelo.h"
#include "calc/windaxel/ui/resultats_windaxel.h"
#include "project/module_descriptors.h"
#include "results/ui/results_routines.h"

namespace gelva {

// One statement per module, beside its window's registration:
//   routines.enregistre(moduleNumber(ModuleId::Tarvelo),
//                       {.remplit = Affiche_Resultats_Tarvelo, .avance = Avance_Resultats_Tarvelo});
// (rechargeCourbes and afficheIncrement only where the module draws the quantity charts or the
// increment chart). The module window's results button then calls
//   results::afficheResultats(moduleNumber(ModuleId::Tarvelo), this);
void registerResultRoutines(results::RoutinesResultats& routines) {
  calvorin::enregistreResultatsCalvorin(routines);
  routines.enregistre(moduleNumber(ModuleId::Sartovine), sartovine::routinesSartovine());
  routines.enregistre(moduleNumber(ModuleId::Tarvelo), tarvelo::routinesTarvelo());
  routines.enregistre(moduleNumber(ModuleId::Windaxel), windaxel::routinesWindaxel());
}

}  // namespace gelva

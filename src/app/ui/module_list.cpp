#include "app/ui/module_list.h"

#include "calc/calvorin/ui/calvorin_module.h"
#include "calc/dorima/ui/dorima_module.h"
#include "calc/haliko/ui/haliko_module.h"
#include "calc/joraven/ui/joraven_module.h"
#include "calc/quendra/ui/quendra_module.h"
#include "calc/sartovine/ui/sartovine_module.h"
#include "calc/tarvelo/ui/tarvelo_module.h"
#include "calc/windaxel/ui/windaxel_module.h"
#include "frame/ui/session.h"

namespace gelva {

namespace {
// One line per module, each its registration; a module without a line keeps its placeholder
// section (its block stepped over and reported) and has no window.
constexpr ModuleRegistration kModuleList[] = {
    installCalvorin,
    installDorima,
    installHaliko,
    installJoraven,
    installQuendra,
    installSartovine,
    installTarvelo,
    installWindaxel,
};
}  // namespace

void installModules(Session& session) { session.installModules(kModuleList); }

}  // namespace gelva

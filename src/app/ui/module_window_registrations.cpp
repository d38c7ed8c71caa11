/*
 * Gives the window registry a factory for each of four modules, keyed by module number; a window
 * is constructed only when its factory is called, so registering creates none and each call makes
 * a new one.
 */
#include "app/ui/module_window_registrations.h"

#include "app/ui/module_windows.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/haliko/ui/form16.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"

namespace gelva {

// One line per module window: windows.enregistre(number, [] { return new TheWindow; });
void registerModuleWindows(ModuleWindows& windows) {
  windows.enregistre(moduleNumber(ModuleId::Calvorin), [] { return new Form3; });
  windows.enregistre(moduleNumber(ModuleId::Haliko), [] { return new Form16; });
  windows.enregistre(moduleNumber(ModuleId::Tarvelo), [] { return new tarvelo::FrmTarvelo; });
  windows.enregistre(moduleNumber(ModuleId::Windaxel), [] { return new windaxel::Form49; });
}

}  // namespace gelva

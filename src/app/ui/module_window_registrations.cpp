#include "app/ui/module_window_registrations.h"

#include "app/ui/module_windows.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"

namespace gelva {

// One line per module window: windows.enregistre(number, [] { return new TheWindow; });
void registerModuleWindows(ModuleWindows& windows) {
  windows.enregistre(7, [] { return new tarvelo::FrmTarvelo; });
}

}  // namespace gelva

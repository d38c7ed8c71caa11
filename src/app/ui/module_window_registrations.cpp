#include "app/ui/module_window_registrations.h"

#include "app/ui/module_windows.h"
#include "calc/windaxel/ui/form49.h"

namespace gelva {

// One line per module window: windows.enregistre(number, [] { return new TheWindow; });
void registerModuleWindows(ModuleWindows& windows) {
  windows.enregistre(8, [] { return new windaxel::Form49; });
}

}  // namespace gelva

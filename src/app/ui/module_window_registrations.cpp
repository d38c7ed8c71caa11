#include "app/ui/module_window_registrations.h"

#include "app/ui/module_windows.h"
#include "calc/calvorin/ui/form3.h"

namespace gelva {

// One line per module window: windows.enregistre(number, [] { return new TheWindow; });
void registerModuleWindows(ModuleWindows& windows) {
  windows.enregistre(moduleNumber(ModuleId::Calvorin), [] { return new Form3; });
}

}  // namespace gelva

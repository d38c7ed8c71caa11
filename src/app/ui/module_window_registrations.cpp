#include "app/ui/module_window_registrations.h"

#include "app/ui/module_windows.h"

namespace gelva {

// One line per module window: windows.enregistre(number, [] { return new TheWindow; });
void registerModuleWindows(ModuleWindows&) {}

}  // namespace gelva

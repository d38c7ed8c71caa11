/*
 * Gives each module's window a named function that passes the module's number to the session's
 * window registry. The result is null when the module has no registered window, the main window is
 * missing or the factory makes nothing, so callers have to test it.
 */
#include "frame/ui/module_display.h"

#include "frame/ui/session.h"

namespace gelva {

namespace {
ModuleWindow* display(ModuleId id) { return Session::instance().moduleWindows().affiche(moduleNumber(id)); }
}  // namespace

ModuleWindow* Affiche_Fenetre_Calvorin() { return display(ModuleId::Calvorin); }
ModuleWindow* Affiche_Fenetre_Dorima() { return display(ModuleId::Dorima); }
ModuleWindow* Affiche_Fenetre_Haliko() { return display(ModuleId::Haliko); }
ModuleWindow* Affiche_Fenetre_Joraven() { return display(ModuleId::Joraven); }
ModuleWindow* Affiche_Fenetre_Quendra() { return display(ModuleId::Quendra); }
ModuleWindow* Affiche_Fenetre_Sartovine() { return display(ModuleId::Sartovine); }
ModuleWindow* Affiche_Fenetre_Tarvelo() { return display(ModuleId::Tarvelo); }
ModuleWindow* Affiche_Fenetre_Windaxel() { return display(ModuleId::Windaxel); }

}  // namespace gelva

#pragma once
// The display routines by module name, for the windows that put another module's window on
// screen (the pile switches, the results window, the validation tool). Each is the registry's
// one display routine for its module: no tab is chosen.
namespace gelva {

class ModuleWindow;

ModuleWindow* Affiche_Fenetre_Calvorin();
ModuleWindow* Affiche_Fenetre_Dorima();
ModuleWindow* Affiche_Fenetre_Haliko();
ModuleWindow* Affiche_Fenetre_Joraven();
ModuleWindow* Affiche_Fenetre_Quendra();
ModuleWindow* Affiche_Fenetre_Sartovine();
ModuleWindow* Affiche_Fenetre_Tarvelo();
ModuleWindow* Affiche_Fenetre_Windaxel();

}  // namespace gelva

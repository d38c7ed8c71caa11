#pragma once
// The registry of the module windows, by module number: how each is made, and the display
// routine (Affiche_Fenetre_*) that every caller goes through to put one on screen.
#include <QPointer>
#include <array>
#include <functional>

#include "frame/ui/module_window.h"

namespace gelva {

class ModuleWindows {
 public:
  // Makes a new, empty window of its module; the registry fills it (affecte) and docks it.
  using Factory = std::function<ModuleWindow*()>;

  // Registers (or replaces, or with an empty function removes) the window of a module;
  // false for a number outside 1..8. A module without a window keeps an inert entry.
  bool enregistre(int module, Factory factory);
  bool hasWindow(int module) const;

  // Loads the window when it is not loaded (filled from the module data), docks it against
  // the right edge of the main window's client area, loads the 3D window and brings it to the
  // front, where its activation makes its module current. In validation mode a window that
  // says so stays loaded and hidden. Nothing for a module without a window.
  ModuleWindow* affiche(int module);
  // The show command and the module tool bar: the display routine, then the first tab.
  ModuleWindow* afficheSurPremierOnglet(int module);
  // Closes the window (its closing steps run) and forgets it.
  void unload(int module);
  void unloadAll();
  bool isLoaded(int module) const { return window(module) != nullptr; }
  ModuleWindow* window(int module) const;
  // Before the project's blocks are written: every loaded window stores what its block needs
  // from the screen.
  void storeOnScreen();

  // Hooks the composition root sets: the 3D window's loading.
  std::function<void()> loadSceneWindow;

 private:
  std::array<Factory, kModuleCount> factories_;
};

}  // namespace gelva

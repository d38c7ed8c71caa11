#pragma once
// The registry of the module windows, by module number: how each is made, and the display
// routine (Affiche_Fenetre_*) that every caller goes through to put one on screen.
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <array>
#include <optional>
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

  // Where affiche puts a window it loads: against the right edge of the main window's client
  // area, or where it stood when it was last closed, at the size it had (a window reloaded, as a
  // pile switch, a new calculation or a module file does). A window already loaded stays where
  // it is, at its size.
  enum class Place { Docked, Kept };

  // Loads the window when it is not loaded (filled from the module data) and places it, loads
  // the 3D window and brings the window to the front, where its activation makes its module
  // current. In validation mode a window that says so stays loaded and hidden. Nothing for a
  // module without a window.
  ModuleWindow* affiche(int module, Place place = Place::Docked);
  // The window loaded (filled from the module data) when it is not, but neither shown nor
  // brought forward: for work on a module's data behind the window in front.
  ModuleWindow* charge(int module);
  // The show command and the module tool bar: the display routine; a window it loads shows its
  // first tab, one already loaded keeps the tab it shows.
  ModuleWindow* afficheSurPremierOnglet(int module, Place place = Place::Docked);
  // The tab in front in the window's tab control (SSTab1); -1 when the window is not loaded.
  int tabShown(int module) const;
  // Brings tab `tab` of the window's tab control to the front, when the window shows that tab.
  void showTab(int module, int tab) const;
  // Closes the window and forgets it, for a caller that empties or replaces the module's data
  // next: nothing is asked or stored, and the dialogs aimed at it close too (RunViews). Where
  // it stood is kept for the next affiche that keeps the place.
  void unload(int module);
  void unloadAll();
  bool isLoaded(int module) const { return window(module) != nullptr; }
  ModuleWindow* window(int module) const;
  // Every loaded window's results buttons go disabled where its module's run no longer stands
  // (ModuleWindow::retireResultatsPerimes): the project took another name, files were removed.
  void retireResultatsPerimes();

  // Hooks the composition root sets: the 3D window's loading.
  std::function<void()> loadSceneWindow;

 private:
  std::array<Factory, kModuleCount> factories_;
  // Where each window stood when it was last closed on screen, and its size.
  struct Kept {
    QPoint position;
    QSize size;
  };
  std::array<std::optional<Kept>, kModuleCount> places_;
};

}  // namespace gelva

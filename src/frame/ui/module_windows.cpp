#include "frame/ui/module_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <algorithm>

#include "frame/ui/child_window.h"
#include "frame/ui/first_field.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"

namespace gelva {

namespace {
std::optional<size_t> slot(int module) {
  const auto id = moduleOfNumber(module);
  if (!id) return std::nullopt;
  return static_cast<size_t>(moduleIndex(*id));
}

QString windowName(int module) { return q(moduleInfo(*moduleOfNumber(module)).window); }
}  // namespace

bool ModuleWindows::enregistre(int module, Factory factory) {
  const auto k = slot(module);
  if (!k) return false;
  factories_[*k] = std::move(factory);
  return true;
}

bool ModuleWindows::hasWindow(int module) const {
  const auto k = slot(module);
  return k && factories_[*k];
}

ModuleWindow* ModuleWindows::window(int module) const {
  if (!slot(module)) return nullptr;
  return Session::instance().windowAs<ModuleWindow>(windowName(module));
}

ModuleWindow* ModuleWindows::charge(int module) {
  if (!hasWindow(module)) return nullptr;
  auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data());
  if (!main) return nullptr;
  if (ModuleWindow* w = window(module)) return w;
  ModuleWindow* w = factories_[*slot(module)]();
  if (!w) return nullptr;
  w->setObjectName(windowName(module));
  w->affecte();
  emit w->donneesEnPhase();
  w->montreUnites();
  // Results calculated before the window was closed are offered again while they hold.
  w->offreResultats();
  main->addChild(w, {}, true, false);
  // As wide as its grids' columns from the start: its place is taken with its size.
  growToLayout(w);
  return w;
}

ModuleWindow* ModuleWindows::affiche(int module, Place place) {
  if (!hasWindow(module)) return nullptr;
  Session& s = Session::instance();
  auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data());
  if (!main) return nullptr;
  const bool loaded = window(module) != nullptr;
  ModuleWindow* w = charge(module);
  if (!w) return nullptr;
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QWidget* docked = frame ? static_cast<QWidget*>(frame) : w;
  const std::optional<Kept>& kept = places_[*slot(module)];
  const QSize area = main->mdiArea()->viewport()->size();
  // As it stood, no smaller than its layout needs once shown (its tabs wrap to its width), and
  // kept inside the area when it grew.
  const auto keepPlace = [&] {
    resizeFrame(w, kept->size);
    const int x = std::max(0, std::min(kept->position.x(), area.width() - docked->width()));
    const int y = std::max(0, std::min(kept->position.y(), area.height() - docked->height()));
    docked->move(x, y);
  };
  const bool keep = !loaded && place == Place::Kept && kept;
  if (!loaded && !keep) {
    // Against the right edge, even when that puts its left edge off the area.
    docked->move(area.width() - docked->width(), 0);
  } else if (keep) {
    docked->move(kept->position);
  }
  if (loadSceneWindow) loadSceneWindow();
  if (s.Mode_Validation != 0 && w->hiddenInValidationMode()) {
    docked->hide();
    if (keep) keepPlace();
    return w;
  }
  docked->show();
  if (keep) keepPlace();
  docked->raise();
  if (frame) main->mdiArea()->setActiveSubWindow(frame);
  if (!loaded) focusFirstField(w);
  return w;
}

ModuleWindow* ModuleWindows::afficheSurPremierOnglet(int module, Place place) {
  const bool loaded = isLoaded(module);
  ModuleWindow* w = affiche(module, place);
  if (w && !loaded) {
    w->selectFirstTab();
    focusFirstField(w);
  }
  return w;
}

int ModuleWindows::tabShown(int module) const {
  const ModuleWindow* w = window(module);
  const auto* tabs = w ? w->findChild<QTabWidget*>("SSTab1") : nullptr;
  return tabs ? tabs->currentIndex() : -1;
}

void ModuleWindows::showTab(int module, int tab) const {
  ModuleWindow* w = window(module);
  auto* tabs = w ? w->findChild<QTabWidget*>("SSTab1") : nullptr;
  if (tabs && tab >= 0 && tab < tabs->count() && tabs->isTabVisible(tab)) {
    tabs->setCurrentIndex(tab);
    focusFirstField(w);
  }
}

void ModuleWindows::unload(int module) {
  const auto k = slot(module);
  if (!k) return;
  // The dialogs aimed at what the window shows (an import, an assistant) would write into
  // data that are no longer those: they go with it.
  Session::instance().runViews.closeAimedAt(module);
  if (ModuleWindow* w = window(module)) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!frame) frame = w;
    if (frame->isVisible()) places_[*k] = Kept{frame->pos(), frame->size()};
    // Every caller empties or replaces the module's data next: nothing to ask or to store.
    w->discardOnClose();
  }
  Session::instance().unload(windowName(module));
}

void ModuleWindows::retireResultatsPerimes() {
  for (const ModuleDescriptor& m : kModules)
    if (ModuleWindow* w = window(moduleNumber(m.id))) w->retireResultatsPerimes();
}

void ModuleWindows::unloadAll() {
  for (const ModuleDescriptor& m : kModules) unload(moduleNumber(m.id));
}

}  // namespace gelva

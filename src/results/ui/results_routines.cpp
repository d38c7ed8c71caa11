#include "results/ui/results_routines.h"

#include <QGuiApplication>
#include <QWidget>

#include "app/ui/session.h"
#include "results/ui/form10.h"

namespace gelva::results {

bool RoutinesResultats::enregistre(int module, RoutinesModule routines) {
  if (module < 1 || module > kModuleCount) return false;
  modules_[static_cast<size_t>(module - 1)] = std::move(routines);
  return true;
}

const RoutinesModule* RoutinesResultats::routines(int module) const {
  if (module < 1 || module > kModuleCount) return nullptr;
  return &modules_[static_cast<size_t>(module - 1)];
}

Form10* afficheResultats(RoutinesResultats& routines, int module, QWidget* caller) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (caller) caller->setEnabled(false);
  Session::instance().Module_Courant = module;
  routines.Resultats_Fermes = 0;
  Form10* w = Form10::load(routines);
  if (caller) caller->setEnabled(true);
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  return w;
}

Form10* afficheResultats(int module, QWidget* caller) {
  return afficheResultats(Session::instance().routinesResultats(), module, caller);
}

}  // namespace gelva::results

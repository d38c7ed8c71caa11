#include "frame/ui/pending_edits.h"

#include <QPointer>
#include <QStringList>
#include <vector>

#include "frame/ui/child_window.h"
#include "frame/ui/module_window.h"
#include "frame/ui/session.h"
#include "project/projet.h"

namespace gelva {

namespace {

// Data shown but not stored (%1: the modules): validate them first?
constexpr int kMessageNonValide = 233;

std::string savedForm(ModuleId module) {
  const Projet& p = Session::instance().projet;
  return projectBytes(p.section(module), p.Base, p.Unites_Projet);
}

bool settle(QWidget* parent, const std::vector<ModuleWindow*>& windows) {
  std::vector<QPointer<ModuleWindow>> pending;
  QStringList names;
  for (ModuleWindow* w : windows)
    if (w && w->pending()) {
      pending.emplace_back(w);
      names << q(moduleInfo(w->module()).name);
    }
  if (pending.empty()) return true;
  Session& s = Session::instance();
  switch (s.dialogs().message(parent, s.TabERR(kMessageNonValide).arg(names.join(", ")), s.messageTitle(),
                              MsgButtons::YesNoCancel, MsgIcon::Question, MsgAnswer::Yes)) {
    case MsgAnswer::Yes:
      break;
    case MsgAnswer::No:
      return true;
    default:
      return false;
  }
  for (const QPointer<ModuleWindow>& w : pending) {
    if (!w) continue;
    // The case shown goes with the rest, as a save stores it.
    w->storeOnScreen();
    const std::string before = savedForm(w->module());
    w->Valider();
    // A refusal stores nothing: its message is shown and the window still shows what it did.
    // A Valider that stored and then corrected a control on screen is no refusal.
    if (w && w->pending() && savedForm(w->module()) == before) {
      bringForward(w);
      return false;
    }
  }
  return true;
}

std::vector<ModuleWindow*> loadedWindows() {
  Session& s = Session::instance();
  std::vector<ModuleWindow*> windows;
  for (const ModuleDescriptor& m : kModules) windows.push_back(s.moduleWindows().window(moduleNumber(m.id)));
  return windows;
}

}  // namespace

bool pendingEdits() {
  for (const ModuleWindow* w : loadedWindows())
    if (w && w->pending()) return true;
  return false;
}

bool settlePendingEdits(QWidget* parent) {
  Session& s = Session::instance();
  s.moduleWindows().storeOnScreen();
  return settle(parent, loadedWindows());
}

bool settlePendingEdits(QWidget* parent, ModuleWindow& window) { return settle(parent, {&window}); }

}  // namespace gelva

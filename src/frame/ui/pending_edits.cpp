#include "frame/ui/pending_edits.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "frame/ui/child_window.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_window.h"
#include "frame/ui/session.h"

namespace gelva {

namespace {

// Data shown but not stored (%1: the windows): validate them first? Non goes on without them,
// or, for a command that cannot, does nothing.
constexpr int kMessageNonValide = 233;
constexpr int kMessageNonValideSinonRien = 258;

// A holder is a window: it is followed by its widget, which may go while the question is up.
struct Held {
  QPointer<QWidget> window;
  EditsHolder* holder;
};

Held held(EditsHolder* h) { return {dynamic_cast<QWidget*>(h), h}; }

bool store(const std::vector<Held>& holders) {
  for (const Held& h : holders) {
    if (!h.window) continue;
    // A refusal has shown its message and stored nothing: the first one stops everything.
    if (!h.holder->storeEdits()) {
      if (h.window) bringForward(h.window);
      return false;
    }
  }
  return true;
}

// The loaded windows that hold edits: the module windows in module order, then the others as
// they were opened.
std::vector<EditsHolder*> loadedHolders() {
  Session& s = Session::instance();
  std::vector<EditsHolder*> holders;
  for (const ModuleDescriptor& m : kModules)
    if (ModuleWindow* w = s.moduleWindows().window(moduleNumber(m.id))) holders.push_back(w);
  const auto* main = qobject_cast<const MDIForm1*>(s.mainWindow.data());
  if (!main) return holders;
  for (const QMdiSubWindow* frame : main->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
    QWidget* w = frame->widget();
    // A window being unloaded is no longer the session's.
    if (!w || qobject_cast<ModuleWindow*>(w) || s.window(w->objectName()) != w) continue;
    if (auto* h = dynamic_cast<EditsHolder*>(w)) holders.push_back(h);
  }
  return holders;
}

// `followOn`: after the stores, the loaded windows that they left holding edits store them too.
// `noGoesOn`: Non goes on without the edits; otherwise it stops.
bool settle(QWidget* parent, const std::vector<EditsHolder*>& holders, bool followOn, bool noGoesOn = true) {
  std::vector<Held> pending;
  QStringList names;
  for (EditsHolder* h : holders)
    if (h && h->pending()) {
      pending.push_back(held(h));
      names << h->editsName();
    }
  if (pending.empty()) return true;
  Session& s = Session::instance();
  const int question = noGoesOn ? kMessageNonValide : kMessageNonValideSinonRien;
  switch (s.dialogs().message(parent, s.TabERR(question).arg(names.join(", ")), s.messageTitle(),
                              MsgButtons::YesNoCancel, MsgIcon::Question, MsgAnswer::Yes)) {
    case MsgAnswer::Yes:
      break;
    case MsgAnswer::No:
      return noGoesOn;
    default:
      return false;
  }
  if (!store(pending)) return false;
  if (!followOn) return true;
  // A store may change what another window shows (the database's update writes the module
  // windows' layer grids): the Oui covers that too.
  std::vector<Held> changed;
  for (EditsHolder* h : loadedHolders())
    if (h->pending()) changed.push_back(held(h));
  return store(changed);
}

}  // namespace

bool pendingEdits() {
  for (const EditsHolder* h : loadedHolders())
    if (h->pending()) return true;
  return false;
}

bool settlePendingEdits(QWidget* parent) { return settle(parent, loadedHolders(), true); }

bool settlePendingEdits(QWidget* parent, EditsHolder& window) { return settle(parent, {&window}, false); }

bool storePendingEdits(QWidget* parent) {
  return settle(parent, loadedHolders(), true, false);
}

bool storePendingEdits(QWidget* parent, const std::vector<EditsHolder*>& holders) {
  return settle(parent, holders, false, false);
}

}  // namespace gelva

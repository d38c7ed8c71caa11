#include "frame/ui/run_in_progress.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace gelva {

RunInProgress::RunInProgress(QWidget* main, QWidget* running) : focus_(QApplication::focusWidget()) {
  // A run that follows another (JORAVEN's second) starts before the main window is active
  // again: its control with the focus, and its current child window, are still those to
  // give back.
  if (!focus_ && main) focus_ = main->focusWidget();
  if (auto* frame = qobject_cast<QMainWindow*>(main)) {
    // Disabling the child windows hands the activation to another one (the 3D view): kept to
    // be given back.
    area_ = qobject_cast<QMdiArea*>(frame->centralWidget());
    if (area_) active_ = area_->currentSubWindow();
    // Its parts, not the main window itself: the calculation window is its child.
    take(frame->menuBar());
    for (QToolBar* bar : frame->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) take(bar);
    take(frame->centralWidget());
  }
  busy(main);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main && w != running && w->isVisible() && !w->isAncestorOf(running)) {
      take(w);
      busy(w);
    }
}

RunInProgress::~RunInProgress() {
  for (const QPointer<QWidget>& w : disabled_)
    if (w) w->setEnabled(true);
  for (const QPointer<QWidget>& w : cursors_)
    if (w) w->unsetCursor();
  if (area_ && active_ && area_->currentSubWindow() != active_) area_->setActiveSubWindow(active_);
  // The main window, active again, gives the keys to the control that last had them; with none
  // it would take the first of all, in the 3D window, and bring that window to the front.
  if (focus_ && focus_->isEnabled() && focus_->isVisible()) focus_->setFocus(Qt::OtherFocusReason);
  else if (active_) active_->setFocus(Qt::OtherFocusReason);
}

void RunInProgress::busy(QWidget* w) {
  // A window with a cursor of its own keeps it.
  if (!w || w->testAttribute(Qt::WA_SetCursor)) return;
  w->setCursor(Qt::BusyCursor);
  cursors_ << w;
}

void RunInProgress::take(QWidget* w) {
  if (!w || !w->isEnabled()) return;
  w->setEnabled(false);
  disabled_ << w;
}

}  // namespace gelva

#pragma once
// While a solver runs, only its calculation window answers: every other window of the program
// shows itself disabled under a busy cursor, so a click or a key that goes nowhere is seen to.
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace gelva {

class RunInProgress {
 public:
  // Disables what the user sees beside `running`: the main window's menus, tool bars and
  // child windows, and the other windows on screen. `main` may be null.
  RunInProgress(QWidget* main, QWidget* running);
  // Gives back what it took: a window disabled before stays disabled, and the child window the
  // user was working in is the active one again, its focus where it was.
  ~RunInProgress();
  RunInProgress(const RunInProgress&) = delete;
  RunInProgress& operator=(const RunInProgress&) = delete;

 private:
  void take(QWidget* w);
  void busy(QWidget* w);
  QList<QPointer<QWidget>> disabled_;
  QList<QPointer<QWidget>> cursors_;
  QPointer<QMdiArea> area_;
  QPointer<QMdiSubWindow> active_;
  QPointer<QWidget> focus_;
};

}  // namespace gelva

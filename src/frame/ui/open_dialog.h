#pragma once
// Opens a dialog that stands only once: the one the session holds under its name, else a new
// one shown centred over the window that calls it (`appelant`); either way brought forward.
#include <QPoint>
#include <QWidget>

#include "frame/ui/child_window.h"

namespace gelva {

// `Dialogue::loaded()` gives the open one. `montre`: an open one that is hidden is shown again.
template <typename Dialogue>
Dialogue* ouvreDialogue(bool montre, const QWidget* appelant) {
  Dialogue* w = Dialogue::loaded();
  if (!w) {
    w = new Dialogue();
    showDialog(w, QPoint(0, 0));
    centreOver(w, appelant);
  }
  if (montre) w->show();
  w->raise();
  w->activateWindow();
  return w;
}

}  // namespace gelva

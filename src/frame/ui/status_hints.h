#pragma once
// Status help of a window's controls: moving the mouse over a control writes its hint into the
// main window's status bar (a window coming under a still mouse writes none), and the mouse
// leaving it takes the hint away. One table per window: control objectName and interface-text
// entry (or a fixed text).
#include <QObject>
#include <span>

class QWidget;

namespace gelva {

struct StatusHint {
  const char* control;     // objectName; the window's own name for its surface
  int entry;               // interface-text entry, 0 when `fixedText` is used
  const char* fixedText = nullptr;
};

// Installs the hints on `window` and its controls.
void installStatusHints(QWidget* window, std::span<const StatusHint> hints);

// The window's own hint, interface-text entry `entry`, over its bare surface only: a move a
// child lets through reaches the window too, and leaves the hint alone.
void installSurfaceHint(QWidget* window, int entry);

}  // namespace gelva

#pragma once
// Shows a window as a child of the main window, or on its own when there is none (the tests);
// either way the session registers it by its name.
#include <QPoint>

class QWidget;

namespace gelva {

// True when the window went into the main window.
bool showChild(QWidget* window, QPoint position = {}, bool fixedSize = true);

}  // namespace gelva

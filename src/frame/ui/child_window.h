#pragma once
// Shows a window as a child of the main window, or on its own when there is none (the tests);
// either way the session registers it by its name. A small dialog is never a child: it stands
// above the main window, so a maximised child neither swallows it nor is swallowed by it.
#include <QPoint>

class QWidget;

namespace gelva {

// True when the window went into the main window.
bool showChild(QWidget* window, QPoint position = {}, bool fixedSize = true);

// Grows a shown window (its frame in the main window, or the window itself) to what its layout
// needs at the least, once its captions are in place: controls are never drawn over one another.
void growToLayout(QWidget* window);

// Shows a dialog as a top-level window over the main window, at `position` in the main
// window's client area, with a title and a close box only; not modal.
void showDialog(QWidget* dialog, QPoint position = {});

}  // namespace gelva

#pragma once
// Where the keys go when a window comes on screen: into its first field, never onto a button,
// so that an Enter or a Space typed ahead (the one that closed the window before, a key meant
// for another window) presses nothing.
class QWidget;

namespace gelva {

// Gives the focus to the first field of `window` in its tab order (a text box, a list, a grid)
// that is shown, on the tab in front, and enabled; nothing when it has none.
void focusFirstField(QWidget* window);

}  // namespace gelva

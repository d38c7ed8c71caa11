#pragma once
// Where the keys go when a window comes on screen: into its first field, never onto a button,
// so that an Enter or a Space typed ahead (the one that closed the window before, a key meant
// for another window) presses nothing.
class QWidget;

namespace gelva {

// Gives the focus to the first field of `window` in its tab order (a text box, a list, a grid)
// that is shown, on the tab in front, and enabled; nothing when it has none.
void focusFirstField(QWidget* window);

// A window brought back (by its module button, a menu, a click, the window list): the focus it
// kept when it is in a field, else its first field. A button it kept (one a disabled button
// handed its focus to, as a refused calculation's) would take the next Enter.
void focusFieldOnReturn(QWidget* window);

}  // namespace gelva

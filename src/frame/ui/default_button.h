#pragma once
// Enter and Return press a window's default button, as they do in a dialog box, in windows
// that are not QDialogs (the start window, the title dialog in its MDI frame); the focused
// control shows its focus frame from the start, not only after the first Tab.
class QPushButton;
class QWidget;

namespace gelva {

// `focus` receives the focus when the window shows (nothing: left as it is).
void useDefaultButton(QWidget* window, QPushButton* button, QWidget* focus = nullptr);

}  // namespace gelva

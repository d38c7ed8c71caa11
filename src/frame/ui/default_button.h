#pragma once
// A window's default button, which Enter presses when no other button has the focus (the keys of
// every window: dialog_keys.h), in windows that are not QDialogs (the start window, the title
// dialog in its MDI frame); the focused control shows its focus frame from the start, not only
// after the first Tab.
class QPushButton;
class QWidget;

namespace gelva {

// `focus` receives the focus when the window shows (nothing: left as it is).
void useDefaultButton(QWidget* window, QPushButton* button, QWidget* focus = nullptr);

}  // namespace gelva

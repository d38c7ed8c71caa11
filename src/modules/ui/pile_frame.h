#pragma once
// The side of a window over the ten piles of a module (HALIKO, JORAVEN): a frame captioned
// "Pieux" holding the button that clears the pile shown (Command46) over the pile strip (SSTab2).
#include <functional>

class QGroupBox;
class QPushButton;
class QTabBar;
class QVBoxLayout;
class QWidget;

namespace gelva {

// Lays `window` out with the frame, named `frameName`, down its left side: sets `frame`, its
// button `effacer` and its `strip`, and returns the column to their right, which takes the rest
// of the width.
QVBoxLayout* layOutPileWindow(QWidget* window, const char* frameName, QGroupBox*& frame, QPushButton*& effacer,
                              QTabBar*& strip);

// A mouse release over the strip, not a change of its tab (from the keyboard), asks for a pile:
// `choose` gets the pile of the strip's current tab.
void watchPileStrip(QTabBar* strip, std::function<void(int)> choose);

// The question asked before the button clears the pile shown: everything typed would go.
inline constexpr int kMessageEffacerPieu = 236;

// A press of `effacer` clears the window with `clear` once the user has said Oui to the
// question; Non, the default, keeps everything.
void askBeforeClearing(QPushButton* effacer, std::function<void()> clear);

}  // namespace gelva

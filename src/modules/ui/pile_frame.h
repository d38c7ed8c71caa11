#pragma once
// The side of a window over the ten piles of a module (HALIKO, JORAVEN): a frame captioned
// "Pieux" holding the button that clears the pile shown (Command46) over the pile strip (SSTab2).
#include <functional>

class QGroupBox;
class QPushButton;
class QTabBar;

namespace gelva {

struct PileFrame {
  QGroupBox* frame;
  QPushButton* effacer;  // Command46
  QTabBar* strip;        // SSTab2
};

// The frame, named `frameName`, with its button and strip laid out down it.
PileFrame makePileFrame(const char* frameName);

// A mouse release over the strip, not a change of its tab (from the keyboard), asks for a pile:
// `choose` gets the pile of the strip's current tab.
void watchPileStrip(QTabBar* strip, std::function<void(int)> choose);

}  // namespace gelva

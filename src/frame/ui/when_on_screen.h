#pragma once
// Work that needs a window where the desktop put it: a main window shown maximised has its
// size only once the desktop has framed and exposed it, and what is placed over it before
// (a dialog centred on it, a box asked at once) would stand where it was smaller.
#include <functional>

class QWidget;

namespace gelva {

// Runs `then` once `window` is exposed on screen; at once when it already is, or when it is not
// shown at all. Should the desktop never expose it, `then` runs after a short wait all the same.
void whenOnScreen(QWidget* window, std::function<void()> then);

}  // namespace gelva

#pragma once
// The one entry that rebuilds the 3D scene from the program's side, and the 3D window's
// loading and rectangle for the windows that place themselves by it.
#include <QRect>

namespace gelva {

class Form63;

// The loaded 3D window, or a fresh one (fresh view state) shown at the top left of the main
// window's client area, half its width wide and as high as the area. The window that had
// the focus keeps it.
Form63& chargeForm63();

// Rebuilds the current module's scene and has the 3D window redraw it, loading the window
// when it is closed. MAJ_echelle asks for a new fit of the view.
void actualise_3D(bool MAJ_echelle);

// The 3D window's outer rectangle in the main window's client area (loads it when closed).
QRect rectangleForm63();

}  // namespace gelva

#pragma once
// The 3D window's own pictures: the pan pad's arrows, the automatic-rotation picture and the
// two mouse pointers over the drawing.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace gelva {

// An arrow pointing along (dx, dy), each -1, 0 or 1 (y downwards); (0, 0) is the centre mark.
QIcon flecheDeplacement(int dx, int dy);
// The picture whose double-click starts and stops the automatic rotation.
QPixmap imageRotation();
// The pointer over the drawing until the first button release, and during a rubber band.
QCursor curseurIcone();
// The pointer while the left button turns the view.
QCursor curseurRotation();

}  // namespace gelva

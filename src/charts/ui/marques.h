#pragma once
// The sixteen marker styles of the charts, drawn as pictures (one per style, colour and size,
// drawn once and kept).
#include <QColor>
#include <QImage>

namespace gelva {

// Style 0 dash, 1 plus, 2 X, 3 star, 4 circle, 5 square, 6 diamond, 7 up triangle, 8 down
// triangle, 9-13 the filled circle, square, diamond, up and down triangle, 14 ball, 15 none.
QImage imageMarque(int style, QColor couleur, int taillePixels);

}  // namespace gelva

#pragma once
// The footing sketch painted on any surface: the TARVELO window's picture, the results
// window's picture and its printing.
#include <QFont>

#include "calc/tarvelo/croquis_fondation.h"
#include "calc/tarvelo/echelle_croquis.h"

class QPainter;
class QRectF;

namespace gelva::tarvelo {

// Maps the scale onto the target rectangle and draws the sketch's segments in black. Its texts
// stand at their places on that scale, in bold `police`, whose size is in points on the surface
// whatever the scale, as a picture box prints: they keep their size when the sketch is
// stretched. The painter is left as it was given.
void dessineCroquis(QPainter& p, const QRectF& cible, const Echelle& echelle, const Croquis& c, QFont police);

}  // namespace gelva::tarvelo

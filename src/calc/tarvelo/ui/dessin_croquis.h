#pragma once
// The footing sketch painted on any surface: the TARVELO window's picture, the results
// window's picture and its printing.
#include <QFont>

#include "calc/tarvelo/croquis_fondation.h"
#include "calc/tarvelo/echelle_croquis.h"

class QPainter;
class QRectF;

namespace gelva::tarvelo {

// Maps the scale onto the target rectangle and draws the sketch's segments in black and its
// texts in bold `police` (its pixel size in twips). Leaves the painter in the scale's
// coordinates, bold type on.
void dessineCroquis(QPainter& p, const QRectF& cible, const Echelle& echelle, const Croquis& c, QFont police);

}  // namespace gelva::tarvelo

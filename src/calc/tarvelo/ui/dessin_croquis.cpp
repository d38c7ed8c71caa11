/*
 * Draws a sketch's segments through a scaling transform, then its texts in unscaled surface units
 * at the mapped positions.
 */
#include "calc/tarvelo/ui/dessin_croquis.h"

#include <QFontMetricsF>
#include <QPainter>

namespace gelva::tarvelo {

void dessineCroquis(QPainter& p, const QRectF& cible, const Echelle& e, const Croquis& c, QFont police) {
  if (e.largeur <= 0 || e.hauteur <= 0) return;
  p.save();
  p.translate(cible.topLeft());
  p.scale(cible.width() / e.largeur, cible.height() / e.hauteur);
  // Painter transforms apply to a point in reverse order of the calls: origin removed, scaled,
  // then moved to the target.
  p.translate(-e.origineX, -e.origineY);
  const QTransform echelle = p.transform();
  // Width 0 is a cosmetic pen, unaffected by the scaling.
  p.setPen(QPen(Qt::black, 0));
  for (const TraitCroquis& t : c.traits) p.drawLine(t.x1, t.y1, t.x2, t.y2);
  // Texts in the surface's own units, so the font keeps its size in points.
  p.resetTransform();
  police.setBold(true);
  p.setFont(police);
  // drawText places the baseline, so adding the ascent makes t.y the top of the text.
  const double monte = QFontMetricsF(police, p.device()).ascent();
  for (const TexteCroquis& t : c.textes)
    p.drawText(echelle.map(QPointF(t.x, t.y)) + QPointF(0, monte), QString::fromStdString(t.texte));
  p.restore();
}

}  // namespace gelva::tarvelo

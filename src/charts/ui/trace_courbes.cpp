#include "charts/ui/trace_courbes.h"

#include <QPainter>

namespace gelva {

TraceCourbes::TraceCourbes(const QRectF& zone, std::vector<Courbe> courbes)
    : zone_(zone), courbes_(std::move(courbes)) {}

void TraceCourbes::dessine(QPainter& painter) const {
  painter.save();
  painter.setClipRect(zone_, Qt::IntersectClip);
  painter.setBrush(Qt::NoBrush);
  for (const Courbe& c : courbes_) {
    painter.setPen(c.pen);
    painter.drawPolyline(c.points);
    if (c.marque.isNull()) continue;
    const QSizeF taille = c.marque.deviceIndependentSize();
    const QPointF coin(taille.width() / 2, taille.height() / 2);
    for (const QPointF& p : c.points) painter.drawImage(QRectF(p - coin, taille), c.marque);
  }
  painter.restore();
}

}  // namespace gelva

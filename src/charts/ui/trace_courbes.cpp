#include "charts/ui/trace_courbes.h"

#include <QPainter>

namespace gelva {

TraceCourbes::TraceCourbes(const QRectF& zone, std::vector<Courbe> courbes)
    : zone_(zone), courbes_(std::move(courbes)), segments_(courbes_.size()) {
  for (size_t i = 0; i < courbes_.size(); ++i) {
    Courbe& c = courbes_[i];
    if (c.pen.widthF() <= 1) continue;
    c.pen.setCapStyle(Qt::SquareCap);
    QList<QLineF>& lignes = segments_[i];
    lignes.reserve(c.points.size());
    for (qsizetype k = 1; k < c.points.size(); ++k) lignes.append(QLineF(c.points[k - 1], c.points[k]));
  }
}

void TraceCourbes::dessine(QPainter& painter) const {
  painter.save();
  painter.setClipRect(zone_, Qt::IntersectClip);
  painter.setBrush(Qt::NoBrush);
  for (size_t i = 0; i < courbes_.size(); ++i) {
    const Courbe& c = courbes_[i];
    painter.setPen(c.pen);
    if (c.pen.widthF() <= 1)
      painter.drawPolyline(c.points);
    else
      painter.drawLines(segments_[i]);
    if (c.marque.isNull()) continue;
    const QSizeF taille = c.marque.deviceIndependentSize();
    for (const QPointF& p : c.points)
      painter.drawImage(QRectF(p - QPointF(taille.width() / 2, taille.height() / 2), taille), c.marque);
  }
  painter.restore();
}

}  // namespace gelva

#include "charts/ui/trace_courbes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace gelva {

namespace {

// On screen a pen of a few pixels is drawn as one-pixel lines side by side, each the whole
// curve with the pattern scaled to the width: the painter draws those far faster than it
// outlines a wide polyline, and the pattern still runs along the whole curve.
constexpr double kLargeurTraitsFins = 4;

}  // namespace

TraceCourbes::TraceCourbes(const QRectF& zone, std::vector<Courbe> courbes)
    : zone_(zone), courbes_(std::move(courbes)) {}

void TraceCourbes::dessine(QPainter& painter) const {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // Each line clipped to the plot area widened by its pen, each marker by its half size: a
  // curve lying on an axis end (every pl* one value, the scale ending on it) is drawn whole,
  // not cut along its middle, and one crossing an end stops there.
  auto clipAutour = [&painter, this](double x, double y) {
    painter.save();
    painter.setClipRect(zone_.adjusted(-x, -y, x, y), Qt::IntersectClip);
  };
  for (const Courbe& c : courbes_) {
    const double largeur = c.pen.widthF();
    clipAutour(std::max(1.0, largeur), std::max(1.0, largeur));
    if (c.pen.isCosmetic() && largeur > 1 && largeur <= kLargeurTraitsFins && c.pen.style() != Qt::NoPen) {
      QPen fin = c.pen;
      fin.setWidthF(1);
      if (c.pen.style() != Qt::SolidLine) {
        QList<qreal> motif = c.pen.dashPattern();
        for (qreal& m : motif) m *= largeur;
        fin.setDashPattern(motif);
      }
      painter.setPen(fin);
      // Side by side across and down: as wide as the pen whichever way the curve runs.
      const int n = static_cast<int>(std::lround(largeur));
      for (const QPolygonF& trait : c.traits)
        for (int i = 0; i < n; ++i) {
          painter.drawPolyline(trait.translated(i, 0));
          if (i > 0) painter.drawPolyline(trait.translated(0, i));
        }
    } else {
      painter.setPen(c.pen);
      for (const QPolygonF& trait : c.traits) painter.drawPolyline(trait);
    }
    painter.restore();
    if (c.marque.isNull()) continue;
    const QSizeF taille = c.marque.deviceIndependentSize();
    const QPointF coin(taille.width() / 2, taille.height() / 2);
    clipAutour(coin.x(), coin.y());
    // At its corner rather than into a rectangle: the painter then blends the picture straight
    // in, without the set-up of a scaled drawing, for each of thousands of markers.
    for (const QPointF& p : c.points) painter.drawImage(p - coin, c.marque);
    painter.restore();
  }
  painter.restore();
}

}  // namespace gelva

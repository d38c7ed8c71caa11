/*
 * Paints chart markers as small square pictures on a transparent ground and keeps them in a cache
 * shared by all callers. A request enters through imageMarque, which looks it up by colour, size
 * and style under a mutex and has dessineMarque paint it when absent. An outline shape and its
 * filled twin share one drawing path, the brush alone telling them apart.
 */
#include "charts/ui/marques.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace gelva {

namespace {

// The corners stay one pixel inside the picture so that the pen is not cut off: with s = 8, haut
// gives (4,1), (7,7), (1,7).
QPolygonF triangle(double s, bool haut) {
  const double m = s / 2;
  return haut ? QPolygonF({QPointF(m, 1), QPointF(s - 1, s - 1), QPointF(1, s - 1)})
              : QPolygonF({QPointF(1, 1), QPointF(s - 1, 1), QPointF(m, s - 1)});
}

QPolygonF losange(double s) {
  const double m = s / 2;
  return QPolygonF({QPointF(m, 1), QPointF(s - 1, m), QPointF(m, s - 1), QPointF(1, m)});
}

QImage dessineMarque(int style, QColor couleur, int taille) {
  QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (style == 15) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The pen grows with the marker but never falls below one pixel: size 8 gives 1, size 24 gives
  // 3.
  p.setPen(QPen(couleur, std::max(1.0, taille / 8.0)));
  p.setBrush(Qt::NoBrush);
  const double s = taille, m = s / 2;
  const QRectF boite(1, 1, s - 2, s - 2);
  const bool plein = style >= 9 && style <= 13;
  if (plein) p.setBrush(couleur);
  switch (style) {
    case 0: p.drawLine(QPointF(1, m), QPointF(s - 1, m)); break;
    case 1: p.drawLine(QPointF(1, m), QPointF(s - 1, m)); p.drawLine(QPointF(m, 1), QPointF(m, s - 1)); break;
    case 2: p.drawLine(QPointF(1, 1), QPointF(s - 1, s - 1)); p.drawLine(QPointF(1, s - 1), QPointF(s - 1, 1)); break;
    // Four diameters at 0, 45, 90 and 135 degrees make the eight branches.
    case 3:
      for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(m - std::cos(a) * (m - 1), m - std::sin(a) * (m - 1)),
                   QPointF(m + std::cos(a) * (m - 1), m + std::sin(a) * (m - 1)));
      }
      break;
    case 4: case 9: p.drawEllipse(boite); break;
    case 5: case 10: p.drawRect(boite); break;
    case 6: case 11: p.drawPolygon(losange(s)); break;
    case 7: case 12: p.drawPolygon(triangle(s, true)); break;
    case 8: case 13: p.drawPolygon(triangle(s, false)); break;
    case 14: {
      QRadialGradient g(QPointF(s * 0.35, s * 0.35), s * 0.6);
      g.setColorAt(0, Qt::white);
      g.setColorAt(1, couleur);
      p.setBrush(g);
      p.drawEllipse(boite);
      break;
    }
    default: p.drawRect(boite); break;
  }
  return image;
}

}  // namespace

QImage imageMarque(int style, QColor couleur, int taille) {
  // Below 3 the box of side taille - 2 would be empty or negative.
  taille = std::max(3, taille);
  // Drawn once for each style, colour and size: the combination charts ask for the same
  // hundreds of curve colours in each of their five charts at every drawing.
  constexpr size_t kGardees = 4096;
  static std::mutex verrou;
  static std::unordered_map<quint64, QImage> gardees;
  // Colour takes the high 32 bits, size the next 16, style the low 16: opaque red, size 8, style 4
  // gives 0xFFFF000000080004.
  const quint64 cle = (quint64(quint32(couleur.rgba())) << 32) | (quint64(quint16(taille)) << 16) | quint16(style);
  std::lock_guard garde(verrou);
  if (auto it = gardees.find(cle); it != gardees.end()) return it->second;
  // Pictures already handed out survive the clearing, since QImage shares its pixels by reference
  // count.
  if (gardees.size() >= kGardees) gardees.clear();
  return gardees.emplace(cle, dessineMarque(style, couleur, taille)).first->second;
}

}  // namespace gelva

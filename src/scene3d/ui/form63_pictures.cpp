/*
 * Draws the small arrows, the rotation picture and the mouse pointers in code instead of loading
 * image files. Each function paints on a fresh transparent square from toile, and the rotation
 * picture and rotation pointer share flecheCirculaire. Nothing is cached, so each call paints its
 * picture again.
 */
#include "scene3d/ui/form63_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace gelva {

namespace {

const QColor kBleu(0x1f, 0x4e, 0x79);
const QColor kOcre(0xc9, 0x82, 0x2b);

QPixmap toile(int cote) {
  QPixmap pix(cote, cote);
  pix.fill(Qt::transparent);
  return pix;
}

// A circular arrow round the centre of a square of side `cote`.
void flecheCirculaire(QPainter& p, int cote, const QColor& couleur) {
  const double c = cote / 2.0, r = cote * 0.32;
  p.setPen(QPen(couleur, std::max(1.5, cote / 12.0)));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: the arc runs
  // from 30 to 310 degrees, which leaves a gap of 80 before the arrowhead.
  p.drawArc(QRectF(c - r, c - r, 2 * r, 2 * r), 30 * 16, 280 * 16);
  const double a = 30 * std::numbers::pi / 180;
  // The head sits where the arc starts; the sine is subtracted because y grows downwards.
  const QPointF pointe(c + r * std::cos(a), c - r * std::sin(a));
  p.setBrush(couleur);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({pointe + QPointF(-cote * 0.18, -cote * 0.02),
                           pointe + QPointF(cote * 0.06, -cote * 0.2),
                           pointe + QPointF(cote * 0.1, cote * 0.08)}));
}

}  // namespace

QIcon flecheDeplacement(int dx, int dy) {
  constexpr int kCote = 16;
  QPixmap pix = toile(kCote);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(kCote / 2.0, kCote / 2.0);
  if (dx == 0 && dy == 0) {
    p.setPen(QPen(kBleu, 1.5));
    p.setBrush(kOcre);
    p.drawEllipse(QPointF(0, 0), 4, 4);
    return QIcon(pix);
  }
  // The polygon below points right. With y downwards a positive turn is clockwise, so (0, 1) gives
  // 90 degrees and points down.
  p.rotate(std::atan2(dy, dx) * 180 / std::numbers::pi);
  p.setPen(Qt::NoPen);
  p.setBrush(kBleu);
  p.drawPolygon(QPolygonF({QPointF(7, 0), QPointF(0, -6), QPointF(0, -2.5), QPointF(-6, -2.5),
                           QPointF(-6, 2.5), QPointF(0, 2.5), QPointF(0, 6)}));
  return QIcon(pix);
}

QPixmap imageRotation() {
  constexpr int kCote = 32;
  QPixmap pix = toile(kCote);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kBleu, 1));
  p.setBrush(QColor(0xdb, 0xe8, 0xf5));
  p.drawRect(QRectF(9.5, 9.5, 13, 13));
  flecheCirculaire(p, kCote, kOcre);
  return pix;
}

QCursor curseurIcone() {
  QPixmap pix = toile(16);
  QPainter p(&pix);
  // A white ring round a black one keeps the pointer visible on dark and light backgrounds alike.
  p.setPen(Qt::white);
  p.drawRect(0, 0, 15, 15);
  p.setPen(Qt::black);
  p.drawRect(1, 1, 13, 13);
  p.fillRect(5, 5, 6, 6, Qt::black);
  return QCursor(pix, 8, 8);
}

QCursor curseurRotation() {
  QPixmap pix = toile(24);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  flecheCirculaire(p, 24, Qt::black);
  return QCursor(pix, 12, 12);
}

}  // namespace gelva

/*
 * Turns a DessinScene into pixels. peintDessin makes the image 32-bit, fills the background, sets
 * the label size in the cache and passes the band's strokes, then the scene's, to one Peintre.
 * That maps each stroke to pixels, cuts it to the picture, draws it, and stamps its label from the
 * cached mask if the spot is free. The order of the strokes therefore decides both what covers
 * what and which label wins a spot.
 */
#include "scene3d/ui/scene_painter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/ui/named_font.h"

namespace gelva {

namespace {

constexpr double kTailleLibelleReference = 10;

// Units to pixels, y downwards as on the picture.
struct Repere {
  double gauche, haut, kx, ky;
  QPointF operator()(double u, double v) const { return {(u - gauche) * kx, (v - haut) * ky}; }
};

// Writes straight into the picture's pixels: a turn of the view redraws thousands of strokes
// and labels many times a second. Everything is drawn in the order the scene gives it.
class Peintre {
 public:
  Peintre(QImage& image, const Repere& r, CacheLibelles* cache) : image_(image), r_(r), cache_(cache) {
    // The raw pointer holds only while the image keeps its buffer, and the cast needs 32-bit
    // pixels, so peintDessin converts the format before it builds a Peintre.
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    pas_ = image_.bytesPerLine() / static_cast<int>(sizeof(QRgb));
  }

  void trait(const scene3d::TraitEcran& t) {
    const QRgb c = couleurQt(t.couleur).rgb();
    const QPointF a = r_(t.u1, t.v1);
    const QPointF b = r_(t.u2, t.v2);
    ligne(a, b, c);
    if (!cache_ || t.libelle.empty()) return;
    if (!std::isfinite(b.x()) || !std::isfinite(b.y())) return;
    libelle(cache_->masque(t.libelle), b, c);
  }

 private:
  void point(int x, int y, QRgb c) {
    // Needed even after the cut: ligne lets ends reach -1 or the full width or height, and labels
    // may stick out of the picture.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    pixels_[static_cast<std::ptrdiff_t>(y) * pas_ + x] = c;
  }

  // The segment cut to the picture first, so far-off points cost nothing.
  void ligne(QPointF a, QPointF b, QRgb c) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Each pair (p, q) is one edge, and the segment is inside it where t * p <= q. The edges lie
    // at -1 and at the width or height. From x = -50 to 150 on a picture 100 wide, the left edge
    // gives t0 = 49 / 200 = 0.245 and the right one t1 = 150 / 200 = 0.75, so x runs from -1 to
    // 100.
    const double bords[4][2] = {{-dx, a.x() + 1},
                                {dx, image_.width() - a.x()},
                                {-dy, a.y() + 1},
                                {dy, image_.height() - a.y()}};
    for (const auto& [p, q] : bords) {
      if (!std::isfinite(p) || !std::isfinite(q)) return;
      if (p == 0) {
        if (q < 0) return;
        continue;
      }
      const double r = q / p;
      if (p < 0) t0 = std::max(t0, r);
      else t1 = std::min(t1, r);
      if (t0 > t1) return;
    }
    int x0 = static_cast<int>(std::lround(a.x() + t0 * dx)), y0 = static_cast<int>(std::lround(a.y() + t0 * dy));
    const int x1 = static_cast<int>(std::lround(a.x() + t1 * dx)), y1 = static_cast<int>(std::lround(a.y() + t1 * dy));
    const int ex = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int ey = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Integer stepping, where err tells which axis moves next: from (0, 0) to (4, 2) it draws (0,
    // 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    int err = ex + ey;
    for (;;) {
      point(x0, y0, c);
      if (x0 == x1 && y0 == y1) return;
      const int e2 = 2 * err;
      if (e2 >= ey) {
        err += ey;
        x0 += sx;
      }
      if (e2 <= ex) {
        err += ex;
        y0 += sy;
      }
    }
  }

  // A label over one already written is left out: in a plane view many labels fall on one
  // spot, and written over each other they would only make a smear.
  void libelle(const std::vector<QPoint>& masque, QPointF coin, QRgb c) {
    if (masque.empty()) return;
    // The clamp keeps the rounding and the additions below within int for far-off labels.
    const int x = static_cast<int>(std::lround(std::clamp(coin.x(), -1e6, 1e6)));
    const int y = static_cast<int>(std::lround(std::clamp(coin.y(), -1e6, 1e6)));
    QRect boite;
    for (const QPoint& p : masque) boite |= QRect(x + p.x(), y + p.y(), 1, 1);
    boite &= image_.rect();
    if (boite.isEmpty()) return;
    // Pixels 10 to 21 across cover columns 2 to 5. Labels that share a cell count as overlapping
    // even if none of their pixels touch.
    const int c0 = boite.left() / kCase, c1 = boite.right() / kCase;
    const int l0 = boite.top() / kCase, l1 = boite.bottom() / kCase;
    if (occupees_.empty()) {
      colonnes_ = image_.width() / kCase + 1;
      occupees_.assign(static_cast<size_t>(colonnes_) * static_cast<size_t>(image_.height() / kCase + 1), false);
    }
    // vector<bool> hands back a proxy by value, so assigning to the result still sets the cell.
    auto occupee = [&](int l, int col) { return occupees_[static_cast<size_t>(l) * static_cast<size_t>(colonnes_) + static_cast<size_t>(col)]; };
    // The cells are all tested before the first is marked, so a rejected label reserves nothing.
    for (int l = l0; l <= l1; ++l)
      for (int col = c0; col <= c1; ++col)
        if (occupee(l, col)) return;
    for (int l = l0; l <= l1; ++l)
      for (int col = c0; col <= c1; ++col) occupee(l, col) = true;
    for (const QPoint& p : masque) point(x + p.x(), y + p.y(), c);
  }

  static constexpr int kCase = 4;  // pixels a side of a cell of the labels' map

  QImage& image_;
  std::vector<bool> occupees_;  // cells of the picture that a label covers
  int colonnes_ = 0;
  Repere r_;
  CacheLibelles* cache_;
  QRgb* pixels_ = nullptr;
  int pas_ = 0;
};

}  // namespace

// Red is the low byte: 0xC0FFFF gives red 255, green 255, blue 192.
QColor couleurQt(Couleur couleur) {
  return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

double tailleLibelles(QSize picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return 0;
  return kTailleLibelleReference * picture.height() / picture.width();
}

void CacheLibelles::taille(double points) {
  if (points == points_) return;
  masques_.clear();
  points_ = points;
}

// The reference lasts until the map is next cleared, by a new size or by a call that finds it
// full, so use it at once.
const std::vector<QPoint>& CacheLibelles::masque(const std::string& libelle) {
  if (masques_.size() >= kMaxTextes) masques_.clear();
  auto [it, nouveau] = masques_.try_emplace(libelle);
  if (!nouveau) return it->second;
  QFont police = namedFont("Arial", points_);
  police.setStyleStrategy(QFont::NoAntialias);
  const QString texte = QString::fromStdString(libelle);
  QImage toile(1, 1, QImage::Format_ARGB32_Premultiplied);
  QRect boite;
  {
    QPainter p(&toile);
    p.setFont(police);
    boite = p.fontMetrics().boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::AlignTop, texte);
  }
  // Text with no extent keeps its empty mask in the map, and libelle then draws nothing for it.
  if (boite.isEmpty()) return it->second;
  toile = QImage(boite.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
  toile.fill(Qt::transparent);
  {
    QPainter p(&toile);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), toile.size()), Qt::AlignLeft | Qt::AlignTop, texte);
  }
  for (int y = 0; y < toile.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(toile.constScanLine(y));
    for (int x = 0; x < toile.width(); ++x)
      if (qAlpha(ligne[x]) > 127) it->second.push_back(QPoint(x, y));
  }
  return it->second;
}

void peintDessin(QImage& image, const DessinScene& dessin, CacheLibelles& cache) {
  const scene3d::EchelleImage& e = dessin.echelle;
  if (image.isNull() || e.ScaleWidth == 0 || e.ScaleHeight == 0) return;
  if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
  image.fill(couleurQt(dessin.fond));
  // Pixels per unit: a picture 800 wide with a ScaleWidth of 40 gives kx = 20.
  const Repere repere{e.ScaleLeft, e.ScaleTop, image.width() / e.ScaleWidth, image.height() / e.ScaleHeight};
  const double points = tailleLibelles(image.size());
  cache.taille(points);
  Peintre peintre(image, repere, points > 0 ? &cache : nullptr);
  for (const auto& t : dessin.cadre) peintre.trait(t);
  for (const auto& t : dessin.traits) peintre.trait(t);
}

void peintDessin(QImage& image, const DessinScene& dessin) {
  // This cache lives for one call, so the labels are laid out again each time.
  CacheLibelles cache;
  peintDessin(image, dessin, cache);
}

}  // namespace gelva

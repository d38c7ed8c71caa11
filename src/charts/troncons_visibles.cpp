#include "charts/troncons_visibles.h"

#include <cmath>
#include <optional>
#include <utility>

namespace gelva::charts {

namespace {

bool fini(PointCourbe p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The segment a-b cut to the rectangle (Liang-Barsky); none where it stays outside.
std::optional<std::pair<PointCourbe, PointCourbe>> coupe(PointCourbe a, PointCourbe b, const Rect& r) {
  if (!fini(a) || !fini(b)) return std::nullopt;
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  int bord0 = -1, bord1 = -1;  // the side each end is cut at, none where it is not
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - r.x, r.x + r.largeur - a.x, a.y - r.y, r.y + r.hauteur - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return std::nullopt;
      if (t > t0) t0 = t, bord0 = i;
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) t1 = t, bord1 = i;
    }
  }
  // An end inside keeps its very values, so a run joins its next segment exactly; an end cut
  // lies on its side exactly, whatever the rounding of a point millions of pixels off.
  const double cotes[] = {r.x, r.x + r.largeur, r.y, r.y + r.hauteur};
  auto coupeA = [&](double t, int bord) {
    PointCourbe c{a.x + t * dx, a.y + t * dy};
    (bord < 2 ? c.x : c.y) = cotes[bord];
    return c;
  };
  const PointCourbe debut = bord0 >= 0 ? coupeA(t0, bord0) : a;
  const PointCourbe fin = bord1 >= 0 ? coupeA(t1, bord1) : b;
  return std::pair{debut, fin};
}

}  // namespace

std::vector<std::vector<PointCourbe>> tronconsVisibles(const std::vector<PointCourbe>& pixels, const Rect& boite) {
  std::vector<std::vector<PointCourbe>> troncons;
  if (pixels.size() == 1) {
    if (boite.contient(pixels[0].x, pixels[0].y)) troncons.push_back(pixels);
    return troncons;
  }
  bool ouvert = false;  // the last run ends at the previous segment's end, inside
  for (size_t i = 1; i < pixels.size(); ++i) {
    const auto s = coupe(pixels[i - 1], pixels[i], boite);
    if (!s) {
      ouvert = false;
      continue;
    }
    if (!ouvert || !(troncons.back().back() == s->first)) troncons.push_back({s->first});
    troncons.back().push_back(s->second);
    // A segment cut at its end leaves the rectangle there: the next one starts a new run.
    ouvert = s->second == pixels[i];
  }
  return troncons;
}

}  // namespace gelva::charts

/*
 * Thins a curve in one pass, comparing neighbours by the whole pixel the layout puts them on.
 * Markers are compared by column and row, lines by column alone. The kept points go out unchanged,
 * in data units.
 */
#include "charts/points_au_pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gelva::charts {
namespace {

// A pixel coordinate as a whole number; far outside values all fall together.
int64_t pixel(double v) {
  constexpr double kLimite = 1e15;
  // The tests are negated so that NaN, which fails every comparison, returns here too; casting it
  // or a value too large for int64_t would be undefined.
  if (!(v > -kLimite)) return std::numeric_limits<int64_t>::min();
  if (!(v < kLimite)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::floor(v));
}

}  // namespace

std::vector<PointCourbe> pointsAuPixel(const std::vector<PointCourbe>& points, const Disposition& d, bool marques) {
  std::vector<PointCourbe> out;
  if (marques) {
    int64_t colonne = 0, ligne = 0;
    for (const PointCourbe& p : points) {
      const int64_t c = pixel(d.px(p.x)), l = pixel(d.py(p.y));
      if (!out.empty() && c == colonne && l == ligne) continue;
      out.push_back(p);
      colonne = c;
      ligne = l;
    }
    return out;
  }
  // The run of points in one column: indexes of its first, lowest, highest and last point.
  size_t premier = 0, bas = 0, haut = 0, dernier = 0;
  int64_t colonne = 0;
  auto ferme = [&] {
    size_t garde[] = {premier, bas, haut, dernier};
    // Sorting the indexes restores the data's order and puts repeats side by side for unique:
    // first 4, lowest 6, highest 5, last 6 gives 4, 5, 6.
    std::sort(std::begin(garde), std::end(garde));
    const size_t* fin = std::unique(std::begin(garde), std::end(garde));
    for (const size_t* i = garde; i != fin; ++i) out.push_back(points[*i]);
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const int64_t c = pixel(d.px(points[i].x));
    if (i > 0 && c == colonne) {
      if (points[i].y < points[bas].y) bas = i;
      if (points[i].y > points[haut].y) haut = i;
      dernier = i;
      continue;
    }
    if (i > 0) ferme();
    premier = bas = haut = dernier = i;
    colonne = c;
  }
  // The loop closes a run on meeting the next column, so the last run is closed here.
  if (!points.empty()) ferme();
  return out;
}

}  // namespace gelva::charts

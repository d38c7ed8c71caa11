/*
 * Holds the points of numbered curves, with Marque_Sans_Valeur standing for a value that is
 * missing. Curves, columns and points count from 1, and storage grows only as set is called. The
 * two range searches read through at, so a point never stored and one stored as missing look the
 * same to them.
 */
#include "charts/point_store.h"

#include <algorithm>

namespace gelva::charts {

void PointStore::clear() { curves_.clear(); }

double PointStore::at(int curve, int column, int point) const {
  if (!inRange(curve, column, point) || static_cast<size_t>(curve) > curves_.size()) return Marque_Sans_Valeur;
  const std::vector<Point>& points = curves_[static_cast<size_t>(curve - 1)];
  return static_cast<size_t>(point) > points.size() ? Marque_Sans_Valeur
                                                    : points[static_cast<size_t>(point - 1)][static_cast<size_t>(column - 1)];
}

bool PointStore::set(int curve, int column, int point, double value) {
  if (!inRange(curve, column, point)) return false;
  if (curves_.empty()) curves_.resize(kCurves);
  std::vector<Point>& points = curves_[static_cast<size_t>(curve - 1)];
  if (static_cast<size_t>(point) > points.size()) {
    // Setting point 5 of a curve that has 2 leaves points 3 and 4, and the other columns of point
    // 5, marked as missing.
    Point missing;
    missing.fill(Marque_Sans_Valeur);
    points.resize(static_cast<size_t>(point), missing);
  }
  points[static_cast<size_t>(point - 1)][static_cast<size_t>(column - 1)] = value;
  return true;
}

void PointStore::computeBounds(int lastCurve) {
  bool seeded = false;
  for (int c = 1; c <= std::min(lastCurve, kCurves); ++c) {
    for (int p = 1; p <= kPoints; ++p) {
      const double d = at(c, 2, p);
      // The first gap in column 2 ends the curve: later values don't count.
      if (d == Marque_Sans_Valeur) break;
      // The first value found replaces both bounds, whatever an earlier call left in them.
      if (!seeded || d > Trace_X_Max) Trace_X_Max = d;
      if (!seeded || d < Trace_X_Min) Trace_X_Min = d;
      seeded = true;
    }
  }
  if (!seeded) Trace_X_Min = Trace_X_Max = 0;
  Trace_Etendue_X = Trace_X_Max - Trace_X_Min;
}

std::optional<PointStore::ValueRange> PointStore::valueRange(const std::vector<int>& curves, int column,
                                                             bool stopAtMissing) const {
  std::optional<ValueRange> range;
  // Trace_Nb_Courbes limits the points read on each curve here.
  const int points = std::clamp<int>(Trace_Nb_Courbes, 0, kPoints);
  for (int c : curves) {
    if (!inRange(c, column, 1)) continue;
    for (int p = 1; p <= points; ++p) {
      const double v = at(c, column, p);
      if (v == Marque_Sans_Valeur) {
        // For 3, missing, 9 the range is 3 to 3 when stopping, 3 to 9 otherwise; the next curve is
        // read in both cases.
        if (stopAtMissing) break;
        continue;
      }
      if (!range) range = ValueRange{v, v};
      range->smallest = std::min(range->smallest, v);
      range->largest = std::max(range->largest, v);
    }
  }
  return range;
}

}  // namespace gelva::charts

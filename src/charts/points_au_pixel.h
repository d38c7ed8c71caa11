#pragma once
// The points of a curve that its drawing at the chart's pixels needs: long tables hold far
// more points than a chart has pixel columns.
#include <vector>

#include "charts/disposition_graphe.h"

namespace gelva::charts {

struct PointCourbe {
  double x = 0, y = 0;
  bool operator==(const PointCourbe&) const = default;
};

// The points of `points` (data units, in their order) worth drawing at the layout's pixels.
// Without markers, each run of consecutive points in one pixel column keeps its first, lowest,
// highest and last point, in their order: a line one pixel wide covers the same pixels. With
// markers every marker shows, so only a point on the very pixel of the one kept before it goes.
std::vector<PointCourbe> pointsAuPixel(const std::vector<PointCourbe>& points, const Disposition& d, bool marques);

}  // namespace gelva::charts

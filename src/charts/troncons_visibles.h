#pragma once
// The parts of a curve a drawing can hold: a point far off the chart (a scale typed much
// narrower than the data) lies millions of pixels away, beyond what a page's coordinates write.
#include <vector>

#include "charts/modele_graphe.h"
#include "charts/points_au_pixel.h"

namespace gelva::charts {

// The polyline `pixels` cut to the rectangle `boite`: each run of segments crossing it, every
// segment cut at the rectangle's edges, as one polyline; the segments wholly outside it are left
// out, and so are those with an end at no finite pixel. Drawn clipped to a smaller rectangle within `boite`, the runs show what the whole polyline
// shows there. A single point inside the rectangle is a run of its own.
std::vector<std::vector<PointCourbe>> tronconsVisibles(const std::vector<PointCourbe>& pixels, const Rect& boite);

}  // namespace gelva::charts

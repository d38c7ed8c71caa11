#include <gtest/gtest.h>

#include <cmath>

#include "charts/points_au_pixel.h"

using namespace gelva::charts;

namespace {

// One data unit a pixel: 0 to 100 on 100 pixels both ways, y up.
Disposition unPixelParUnite() {
  Disposition d;
  d.zone = {0, 0, 100, 100};
  d.echelleX = {false, 0, 100, 5, 1};
  d.echelleY = {false, 0, 100, 5, 1};
  return d;
}

}  // namespace

TEST(PointsAuPixel, KeepWhatEachPixelColumnShows) {
  using P = PointCourbe;
  struct Case {
    const char* name;
    std::vector<P> points;
    bool marques;
    std::vector<P> kept;
  } cases[] = {
      {"nothing", {}, false, {}},
      {"one point a column", {{0.5, 1}, {1.5, 9}, {2.5, 3}}, false, {{0.5, 1}, {1.5, 9}, {2.5, 3}}},
      // First, lowest, highest and last of the column, in their order, none twice.
      {"a run in one column",
       {{4.1, 5}, {4.2, 2}, {4.3, 8}, {4.4, 7}, {4.5, 3}, {4.6, 6}},
       false,
       {{4.1, 5}, {4.2, 2}, {4.3, 8}, {4.6, 6}}},
      {"a run going down, then the next column",
       {{4.1, 9}, {4.2, 8}, {4.3, 7}, {5.1, 7}},
       false,
       {{4.1, 9}, {4.3, 7}, {5.1, 7}}},
      // A curve down a depth profile stays in one column: its ends and extremes are enough.
      {"a vertical curve", {{3.2, 0}, {3.3, -10}, {3.4, -20}, {3.5, -30}, {3.6, -25}}, false,
       {{3.2, 0}, {3.5, -30}, {3.6, -25}}},
      // A column left and come back to starts a run of its own.
      {"back to a column", {{1.1, 1}, {1.2, 2}, {2.1, 3}, {1.3, 4}}, false, {{1.1, 1}, {1.2, 2}, {2.1, 3}, {1.3, 4}}},
      // With markers every pixel keeps its point; only one on the pixel of the one before goes.
      {"markers", {{1.1, 1.1}, {1.2, 1.3}, {1.3, 2.2}, {7.5, 2.5}, {1.4, 2.6}}, true,
       {{1.1, 1.1}, {1.3, 2.2}, {7.5, 2.5}, {1.4, 2.6}}},
      {"far outside the scale", {{-1e300, 5}, {-1e299, 6}, {1e300, 7}}, false, {{-1e300, 5}, {-1e299, 6}, {1e300, 7}}},
  };
  const Disposition d = unPixelParUnite();
  for (const Case& c : cases) EXPECT_EQ(pointsAuPixel(c.points, d, c.marques), c.kept) << c.name;
}

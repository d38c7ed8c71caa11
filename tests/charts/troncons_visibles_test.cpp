#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charts/troncons_visibles.h"

using namespace gelva::charts;

// A curve whose points lie far off a narrow typed scale (a load of 500 kN on an axis from -1E-09
// to 1E-09 lies 1E+14 pixels away): its lines are cut to the rectangle round the plot, so a page
// writes coordinates it can hold, and they still run where the whole polyline runs there.
TEST(TronconsVisibles, LinesAreCutToTheRectangle) {
  using P = PointCourbe;
  using Runs = std::vector<std::vector<P>>;
  const Rect box{0, 0, 100, 100};
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::vector<P> pixels;
    Runs runs;
  } cases[] = {
      {"nothing", {}, {}},
      {"inside, kept as it is", {{10, 10}, {20, 30}, {40, 50}}, {{{10, 10}, {20, 30}, {40, 50}}}},
      {"one point inside", {{50, 50}}, {{{50, 50}}}},
      {"one point outside", {{500, 50}}, {}},
      {"out far to the right and back",
       {{50, 10}, {5e13, 10}, {50, 90}, {60, 90}},
       {{{50, 10}, {100, 10}}, {{100, 90}, {50, 90}, {60, 90}}}},
      {"across from far left to far right", {{-1e14, 50}, {1e14, 50}}, {{{0, 50}, {100, 50}}}},
      {"along a side", {{0, -1e14}, {0, 1e14}}, {{{0, 0}, {0, 100}}}},
      {"wholly outside, then in", {{-10, -10}, {110, -10}, {110, 50}, {50, 50}}, {{{100, 50}, {50, 50}}}},
      {"a point at no finite pixel breaks the line", {{10, 10}, {inf, 20}, {30, 30}, {40, 40}},
       {{{30, 30}, {40, 40}}}},
  };
  for (const auto& c : cases) {
    const Runs runs = tronconsVisibles(c.pixels, box);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.name;
    for (size_t r = 0; r < runs.size(); ++r) {
      ASSERT_EQ(runs[r].size(), c.runs[r].size()) << c.name << " run " << r;
      for (size_t i = 0; i < runs[r].size(); ++i) {
        EXPECT_NEAR(runs[r][i].x, c.runs[r][i].x, 1e-6) << c.name << " run " << r << " point " << i;
        EXPECT_NEAR(runs[r][i].y, c.runs[r][i].y, 1e-6) << c.name << " run " << r << " point " << i;
      }
    }
  }
}

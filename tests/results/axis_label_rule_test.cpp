/*
 * Checks, on both sides of each limit, when an axis gets scientific labels and when its minimum is
 * pinned to zero.
 */
#include <gtest/gtest.h>

#include "results/axis_label_rule.h"

using namespace gelva::results;

// The limits themselves stay plain: 1000 and 0.01 are not scientific, 1000.001 and 0.0099 are. A
// positive minimum is pinned, except on the fifth chart when its labels are scientific.
TEST(AxisLabelRule, ScientificRangeAndPinAtTheEdges) {
  struct Case {
    double min, max;
    bool fifthChart;
    bool scientific;
    bool pin;
  } cases[] = {
      {0, 1000, false, false, false},
      {0, 1000.001, false, true, false},
      {0, 0.01, false, false, false},
      {0, 0.0099, false, true, false},
      {-1000, 5, false, false, false},
      {-1000.5, 5, false, true, false},
      {-0.01, 5, false, false, false},
      {-0.005, 5, false, true, false},
      {2, 10, false, false, true},
      {2, 10, true, false, true},
      {2000, 5000, false, true, true},
      {2000, 5000, true, true, false},
  };
  for (const auto& c : cases) {
    AxisLabelChoice got = axisLabelChoice(c.min, c.max, c.fifthChart);
    EXPECT_EQ(got.scientific, c.scientific) << c.min << ".." << c.max << " fifth " << c.fifthChart;
    EXPECT_EQ(got.pinMinimumToZero, c.pin) << c.min << ".." << c.max << " fifth " << c.fifthChart;
  }
}

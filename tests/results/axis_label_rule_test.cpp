#include <gtest/gtest.h>

#include "results/axis_label_rule.h"

using namespace gelva::results;

TEST(AxisLabelRule, FormatAndPinAtTheEdges) {
  struct Case {
    double min, max;
    bool fifthChart;
    std::string_view format;
    bool pin;
  } cases[] = {
      {0, 1000, false, kAxisPlain, false},
      {0, 1000.001, false, kAxisScientific, false},
      {0, 0.01, false, kAxisPlain, false},
      {0, 0.0099, false, kAxisScientific, false},
      {-1000, 5, false, kAxisPlain, false},
      {-1000.5, 5, false, kAxisScientific, false},
      {-0.01, 5, false, kAxisPlain, false},
      {-0.005, 5, false, kAxisScientific, false},
      {2, 10, false, kAxisPlain, true},
      {2, 10, true, kAxisPlain, true},
      {2000, 5000, false, kAxisScientific, true},
      {2000, 5000, true, kAxisScientific, false},
  };
  for (const auto& c : cases) {
    AxisLabelChoice got = axisLabelChoice(c.min, c.max, c.fifthChart);
    EXPECT_EQ(got.format, c.format) << c.min << ".." << c.max << " fifth " << c.fifthChart;
    EXPECT_EQ(got.pinMinimumToZero, c.pin) << c.min << ".." << c.max << " fifth " << c.fifthChart;
  }
}

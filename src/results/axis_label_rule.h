#pragma once
// The number format of a result chart's X-axis labels, chosen from the axis range, and whether
// the axis is then pinned to start at 0.
#include <string_view>

namespace gelva::results {

inline constexpr std::string_view kAxisScientific = "0.0##e#";
inline constexpr std::string_view kAxisPlain = "0.###";

struct AxisLabelChoice {
  std::string_view format;
  bool pinMinimumToZero = false;  // automatic scale off, minimum 0, maximum kept
};

// Scientific when max > 1000, max < 0.01, or min < 0 and (min < -1000 or min > -0.01), all
// strict. A positive minimum is pinned to 0; `plainOnlyPin` (the fifth quantity chart) pins it
// only when the plain format was chosen.
AxisLabelChoice axisLabelChoice(double minimum, double maximum, bool plainOnlyPin = false);

}  // namespace gelva::results

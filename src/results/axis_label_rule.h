#pragma once
// Whether a result chart's X axis is pinned to start at 0, chosen from the axis range. The
// labels themselves are written by the chart's graduations: round steps, plain within a legible
// range, scientific beyond it.
namespace gelva::results {

struct AxisLabelChoice {
  bool scientific = false;        // the range calls for scientific labels
  bool pinMinimumToZero = false;  // automatic scale off, minimum 0, maximum kept
};

// Scientific when max > 1000, max < 0.01, or min < 0 and (min < -1000 or min > -0.01), all
// strict. A positive minimum is pinned to 0; `plainOnlyPin` (the fifth quantity chart) pins it
// only when the range is not a scientific one.
AxisLabelChoice axisLabelChoice(double minimum, double maximum, bool plainOnlyPin = false);

}  // namespace gelva::results

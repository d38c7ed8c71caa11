/*
 * Picks both settings from the range alone: 5 to 2000 is scientific, so plainOnlyPin leaves that
 * minimum unpinned.
 */
#include "results/axis_label_rule.h"

namespace gelva::results {

AxisLabelChoice axisLabelChoice(double minimum, double maximum, bool plainOnlyPin) {
  const bool scientific =
      maximum > 1000 || maximum < 0.01 || (minimum < 0 && (minimum < -1000 || minimum > -0.01));
  AxisLabelChoice c{scientific, minimum > 0};
  if (plainOnlyPin && scientific) c.pinMinimumToZero = false;
  return c;
}

}  // namespace gelva::results

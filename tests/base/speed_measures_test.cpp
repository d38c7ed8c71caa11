/*
 * Checks that turnedOffIn finds a measure by its whole name in a comma-separated list, ignoring
 * blanks around names and empty entries, with "all" covering the three measures.
 */
#include <gtest/gtest.h>

#include "base/speed_measures.h"

using gelva::SpeedMeasure;

TEST(SpeedMeasures, TheListTurnsOffWhatItNames) {
  const struct {
    const char* list;
    bool heap, lineEnds, scrollBars;
  } cases[] = {
      {"", false, false, false},
      {"heap", true, false, false},
      {"line-ends,scroll-bars", false, true, true},
      {" scroll-bars , heap ", true, false, true},
      {"all", true, true, true},
      {"heaps,line,scroll-bar", false, false, false},  // only whole names
      {",,", false, false, false},
  };
  // Each list is asked about all three, so a name that also turns off another measure fails.
  for (const auto& c : cases) {
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::Heap), c.heap) << c.list;
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::LineEnds), c.lineEnds) << c.list;
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::ScrollBars), c.scrollBars) << c.list;
  }
}

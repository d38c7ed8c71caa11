#include <gtest/gtest.h>

#include "base/speed_measures.h"

using gelva::SpeedMeasure;

TEST(SpeedMeasures, TheListTurnsOffWhatItNames) {
  const struct {
    const char* list;
    bool heap, lineEnds, scrollBars, mappedFiles;
  } cases[] = {
      {"", false, false, false, false},
      {"heap", true, false, false, false},
      {"line-ends,scroll-bars", false, true, true, false},
      {" scroll-bars , heap ", true, false, true, false},
      {"mapped-files", false, false, false, true},
      {"all", true, true, true, true},
      {"heaps,line,scroll-bar,mapped", false, false, false, false},  // only whole names
      {",,", false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::Heap), c.heap) << c.list;
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::LineEnds), c.lineEnds) << c.list;
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::ScrollBars), c.scrollBars) << c.list;
    EXPECT_EQ(gelva::turnedOffIn(c.list, SpeedMeasure::MappedFiles), c.mappedFiles) << c.list;
  }
}

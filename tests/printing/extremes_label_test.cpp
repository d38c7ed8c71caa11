#include <gtest/gtest.h>

#include "printing/extremes_label.h"

using namespace gelva::printing;

TEST(ExtremesLabels, SwitchToScientificOutsideTheirThresholds) {
  struct Case {
    double m, M;
    std::string_view mask;
    std::string min, max;
  } cases[] = {
      {0, 250, kFillRoutineMask, "0.0", "250.0"},
      {-5, 20, kFillRoutineMask, "-5.0", "20.0"},
      {0.1234, 12.3456, kFillRoutineMask, "0.123", "12.346"},
      {0.1234, 12.3456, kChooserMask, "0.123", "12.35"},
      // A value below 1 keeps three significant digits: 0.0151 is not 0.02.
      {0.012345, 0.0151, kChooserMask, "0.0123", "0.0151"},
      {0.5, 0.999, kChooserMask, "0.5", "0.999"},
      {-0.0456, 0.02, kFillRoutineMask, "-0.0456", "0.02"},
      {0, 0.005, kFillRoutineMask, "0.00E+00", "5.00E-03"},
      {-0.005, 3, kFillRoutineMask, "-5.00E-03", "3.00E+00"},
      {-1500, 3, kChooserMask, "-1.50E+03", "3.00E+00"},
      {0, 1234.5, kChooserMask, "0.00E+00", "1.23E+03"},
      // At the thresholds themselves the plain form stays.
      {0, 1000, kChooserMask, "0.0", "1000.0"},
      {0, 0.01, kFillRoutineMask, "0.0", "0.01"},
      {-1000, 5, kChooserMask, "-1000.0", "5.0"},
      {-0.01, 5, kFillRoutineMask, "-0.01", "5.0"},
      {0, 1000.5, kChooserMask, "0.00E+00", "1.00E+03"},
  };
  for (const auto& c : cases) {
    ExtremesLabels l = extremesLabels(c.m, c.M, c.mask);
    EXPECT_EQ(l.minimum, c.min) << c.m << " " << c.M;
    EXPECT_EQ(l.maximum, c.max) << c.m << " " << c.M;
  }
}

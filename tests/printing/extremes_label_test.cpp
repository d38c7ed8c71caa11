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
      // A chart draws values beyond single precision: their labels keep them.
      {-1.7e200, 1e200, kChooserMask, "-1.70E+200", "1.00E+200"},
      {-3.1e-2, 5e40, kFillRoutineMask, "-3.10E-02", "5.00E+40"},
      // Nor do they lose values too small for single precision: a column from 1E-300 to
      // 1.1E-299, a constant -1E-300.
      {1e-300, 1.1e-299, kChooserMask, "1.00E-300", "1.10E-299"},
      {-1e-300, -1e-300, kFillRoutineMask, "-1.00E-300", "-1.00E-300"},
  };
  for (const auto& c : cases) {
    ExtremesLabels l = extremesLabels(c.m, c.M, c.mask);
    EXPECT_EQ(l.minimum, c.min) << c.m << " " << c.M;
    EXPECT_EQ(l.maximum, c.max) << c.m << " " << c.M;
  }
}

// One form for a row of charts: a chart whose extremes call for the scientific form brings the
// whole row to it, so that a row never mixes "466.53", "1.13E+03" and "0.0"; a row of plain
// values keeps the mask, and a chart alone follows its own extremes.
TEST(ExtremesLabels, OneFormForARowOfCharts) {
  using Row = std::vector<std::optional<Extremes>>;
  using Texts = std::vector<std::optional<std::pair<std::string, std::string>>>;
  struct Case {
    const char* what;
    Row row;
    std::string_view mask;
    Texts labels;
  } cases[] = {
      {"alone, over 1000", {Extremes{0, 1000.5}}, kChooserMask, {std::pair{"0.00E+00", "1.00E+03"}}},
      {"alone, small negative", {Extremes{-0.005, 50}}, kChooserMask, {std::pair{"-5.00E-03", "5.00E+01"}}},
      {"alone, plain", {Extremes{-0.02, 50}}, kChooserMask, {std::pair{"-0.02", "50.0"}}},
      {"alone, two decimals", {Extremes{0.5, 12.345}}, kChooserMask, {std::pair{"0.5", "12.35"}}},
      {"one chart over 1000",
       {Extremes{0, 0.1}, Extremes{1000, 2600}, std::nullopt, Extremes{-309.375, 50}},
       kFillRoutineMask,
       {std::pair{"0.00E+00", "1.00E-01"}, std::pair{"1.00E+03", "2.60E+03"}, std::nullopt,
        std::pair{"-3.09E+02", "5.00E+01"}}},
      {"plain row", {Extremes{0, 466.53}, Extremes{0.5, 12.345}}, kChooserMask,
       {std::pair{"0.0", "466.53"}, std::pair{"0.5", "12.35"}}},
      {"nothing shown", {std::nullopt, std::nullopt}, kChooserMask, {std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    const auto got = rowExtremesLabels(c.row, c.mask);
    ASSERT_EQ(got.size(), c.labels.size()) << c.what;
    for (size_t k = 0; k < got.size(); ++k) {
      ASSERT_EQ(got[k].has_value(), c.labels[k].has_value()) << c.what << " " << k;
      if (!got[k]) continue;
      EXPECT_EQ(got[k]->minimum, c.labels[k]->first) << c.what << " " << k;
      EXPECT_EQ(got[k]->maximum, c.labels[k]->second) << c.what << " " << k;
    }
  }
}

#include <gtest/gtest.h>

#include "results/chart_choosers.h"

using namespace gelva::results;

TEST(ChartChoosers, LabelsByChoiceAndRange) {
  struct Case {
    int choice;
    double min, max;
    std::optional<std::pair<std::string, std::string>> labels;
  } cases[] = {
      {1, 0, 1000.5, std::pair{"0.00E+00", "1.00E+03"}},
      {2, -0.005, 50, std::pair{"-5.00E-03", "5.00E+01"}},
      {3, -0.02, 50, std::pair{"-0.02", "50.0"}},
      {4, 0.5, 12.345, std::pair{"0.5", "12.35"}},
      {0, 1, 2, std::nullopt},
      {-1, 1, 2, std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = chooserLabels(c.choice, c.min, c.max);
    ASSERT_EQ(got.has_value(), c.labels.has_value()) << c.choice;
    if (got) {
      EXPECT_EQ(got->minimum, c.labels->first) << c.min;
      EXPECT_EQ(got->maximum, c.labels->second) << c.max;
    }
  }
}

TEST(ChartChoosers, IncrementTextRoundsHalvesToEvenAndRefusesTheRest) {
  struct Case {
    std::string_view text;
    std::optional<int> k;
  } cases[] = {
      {"2.5", 2}, {"3.5", 4}, {" 7 ", 7}, {"-2", -2}, {"32767", 32767},
      {"32768", std::nullopt}, {"-40000", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
      {"3x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(incrementFromText(c.text), c.k) << c.text;
}

TEST(ChartChoosers, IncrementTitleFramedOnlyOnceChosen) {
  EXPECT_EQ(incrementChartTitle("Profils (", "3"), "Profils (3)");
  EXPECT_EQ(chosenIncrementTitle("(Incr. ", "3"), "-                 (Incr. 3)                 -");
}

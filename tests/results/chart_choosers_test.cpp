#include <gtest/gtest.h>

#include "results/chart_choosers.h"

using namespace gelva::results;

// A choice shows the chart's extremes, whatever their size; the first entry (no curve), no
// choice or a chart that draws nothing hides them. Their form is the row's
// (extremes_label_test).
TEST(ChartChoosers, ExtremesShownForAChoiceOnly) {
  using gelva::printing::Extremes;
  struct Case {
    int choice;
    std::optional<Extremes> drawn;
    bool shown;
  } cases[] = {{1, Extremes{0, 1000.5}, true},
               {4, Extremes{-0.005, 50}, true},
               {0, Extremes{1, 2}, false},
               {-1, Extremes{1, 2}, false},
               {2, std::nullopt, false}};
  for (const auto& c : cases) {
    const auto got = chooserExtremes(c.choice, c.drawn);
    ASSERT_EQ(got.has_value(), c.shown) << c.choice;
    if (got) {
      EXPECT_EQ(got->minimum, c.drawn->minimum);
      EXPECT_EQ(got->maximum, c.drawn->maximum);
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

// Of the increments a result lists (1 to 12 here), a typed text draws one it names; beyond
// them, or not a number, it draws nothing, and the chooser refuses it.
TEST(ChartChoosers, OnlyListedIncrementsAreDrawn) {
  struct Case {
    std::string_view text;
    std::optional<int> k;
  } cases[] = {{"1", 1}, {"12", 12}, {"2.5", 2}, {"12.4", 12}, {"99", std::nullopt}, {"13", std::nullopt},
               {"0", std::nullopt}, {"-3", std::nullopt}, {"0.4", std::nullopt}, {"x", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(listedIncrement(c.text, 12), c.k) << c.text;
  EXPECT_EQ(listedIncrement("99", 0), 99);  // a chooser that lists nothing yet
}


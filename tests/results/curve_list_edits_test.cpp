/*
 * Checks the edits that add, remove and refill the list of drawn curves, looking at both the
 * returned flag and the list, which is changed in place.
 */
#include <gtest/gtest.h>

#include "results/curve_list_edits.h"

using namespace gelva::results;

TEST(CurveListEdits, AddRefusesBlanksAndExactDuplicatesOnly) {
  struct Case {
    CurveList drawn;
    std::string text;
    bool changed;
    CurveList after;
  } cases[] = {
      {{"Pieu 1"}, "Pieu 2", true, {"Pieu 1", "Pieu 2"}},
      {{"Pieu 1"}, "Pieu 1", false, {"Pieu 1"}},
      {{"Pieu 1"}, "PIEU 1", true, {"Pieu 1", "PIEU 1"}},
      {{"Pieu 1"}, "   ", false, {"Pieu 1"}},
      {{"Pieu 1"}, "", false, {"Pieu 1"}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(addCurve(c.drawn, c.text), c.changed) << c.text;
    EXPECT_EQ(c.drawn, c.after) << c.text;
  }
}

// An index past the end or no selection leaves the list alone, as does removing the only curve.
TEST(CurveListEdits, RemoveKeepsTheLastItem) {
  struct Case {
    CurveList drawn;
    std::optional<size_t> selected;
    bool changed;
    CurveList after;
  } cases[] = {
      {{"A", "B", "C"}, 1, true, {"A", "C"}},
      {{"A"}, 0, false, {"A"}},
      {{"A", "B"}, std::nullopt, false, {"A", "B"}},
      {{"A", "B"}, 5, false, {"A", "B"}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(removeCurve(c.drawn, c.selected), c.changed);
    EXPECT_EQ(c.drawn, c.after);
  }
}

// Adding all replaces the list instead of extending it: X goes, and B takes its place in the
// available order. The second call still returns true though nothing differs.
TEST(CurveListEdits, AddAllTwiceListsEachNonBlankItemOnce) {
  const CurveList available{"A", " ", "B", "", "C"};
  CurveList drawn{"B", "X"};
  EXPECT_TRUE(addAllCurves(drawn, available));
  EXPECT_TRUE(addAllCurves(drawn, available));
  EXPECT_EQ(drawn, (CurveList{"A", "B", "C"}));
}

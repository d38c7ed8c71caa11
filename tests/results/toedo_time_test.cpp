/*
 * Checks how selected table rows become chart cells, and when that transfer may run. Rows sharing
 * a key in column 0 form a curve, which takes two columns, x then y. One spare column and one
 * spare row follow, so n curves give 2n + 1 columns.
 */
#include <gtest/gtest.h>

#include "results/module_numbers.h"
#include "results/toedo_time.h"

using namespace gelva::results;
using gelva::charts::Cellule;

namespace {
// A cell holding anything but text or nothing makes std::get throw, failing the test.
std::string text(const Cellule& c) {
  if (std::holds_alternative<std::monostate>(c)) return "<empty>";
  return std::get<std::string>(c);
}
}  // namespace

TEST(ToedoTime, OneRowGivesOneCurveOfOnePoint) {
  auto t = ToedoTime({{"1", "0.5", "12"}}, 0, 0);
  ASSERT_EQ(t.size(), 2u);
  ASSERT_EQ(t[0].size(), 3u);
  EXPECT_EQ(text(t[0][0]), ".5");
  EXPECT_EQ(text(t[0][1]), "12.");
  EXPECT_EQ(text(t[0][2]), "<empty>");
  EXPECT_EQ(text(t[1][0]), "<empty>");
}

TEST(ToedoTime, SelectionStartingInsideAGroupSpansTwoCurves) {
  std::vector<TableRow> rows;
  for (int g = 1; g <= 2; ++g)
    for (int r = 0; r < 10; ++r) rows.push_back({std::to_string(g), std::to_string(r), std::to_string(g * 100 + r)});
  auto t = ToedoTime(rows, 4, 19);  // 6 rows of the first curve, the whole second
  // Rows 4 to 9 give six points, rows 10 to 19 ten; the longest curve plus the spare row makes 11.
  ASSERT_EQ(t.size(), 11u);
  ASSERT_EQ(t[0].size(), 5u);
  EXPECT_EQ(text(t[0][0]), "4.");
  EXPECT_EQ(text(t[5][1]), "109.");
  EXPECT_EQ(text(t[6][0]), "<empty>");
  EXPECT_EQ(text(t[9][3]), "209.");
  EXPECT_EQ(text(t[10][2]), "<empty>");
}

TEST(ToedoTime, KeyComingBackStartsANewCurveAndBlankCellsGiveNoPoint) {
  auto t = ToedoTime({{"a", "1", "2"}, {"b", "", "x"}, {"a", "3.1234567", "0"}}, 0, 2);
  ASSERT_EQ(t.size(), 2u);
  ASSERT_EQ(t[0].size(), 7u);
  EXPECT_EQ(text(t[0][2]), "<empty>");
  EXPECT_EQ(text(t[0][3]), "<empty>");
  EXPECT_EQ(text(t[0][4]), "3.12346");
  // Zero loses its only digit and keeps the point.
  EXPECT_EQ(text(t[0][5]), ".");
}

// The end index counts from 0, so 9 of 10 rows is the last.
TEST(ToedoTime, RunsOnlyForCalvorinBeforeTheLastRow) {
  struct Case {
    int module, end, rows;
    bool runs;
  } cases[] = {
      {kCalvorin, 3, 10, true}, {kCalvorin, 9, 10, false}, {kCalvorin + 1, 3, 10, false},
  };
  for (const auto& c : cases) EXPECT_EQ(transferApplies(c.module, c.end, c.rows), c.runs) << c.module << " " << c.end;
}

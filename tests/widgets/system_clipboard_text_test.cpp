/*
 * Checks the exact text made for the system clipboard: the heading row, then the selected rows
 * over all their columns, whatever columns are selected.
 */
#include <gtest/gtest.h>

#include "widgets/system_clipboard_text.h"

using namespace gelva::modules;

TEST(SystemClipboardText, HeadingThenSelectedRows) {
  const TextGrid three = TextGrid::fromRows({{"", "X", "Y"}, {"1", "7", "8"}, {"2", "1.5", "3"}});
  const TextGrid five = TextGrid::fromRows(
      {{"", "A", "B"}, {"1", "a1", "b1"}, {"2", "a2", "b2"}, {"3", "a3", "b3"}, {"4", "a4", ""}});
  struct Case {
    const char* name;
    // A reference, so the grids must be declared before the table and outlive it.
    const TextGrid& grid;
    Selection selection;
    std::string text;
  };
  // Each line is a tab, the cells separated by tabs, then "\r". The heading starts with two tabs
  // because its corner cell is empty.
  const Case cases[] = {
      {"one row, every column", three, {2, 2, 2, 2}, "\t\tX\tY\r\t2\t1.5\t3\r"},
      {"rows 3 to 4, whatever columns", five, {3, 4, 1, 1}, "\t\tA\tB\r\t3\ta3\tb3\r\t4\ta4\t\r"},
      {"row bounds of 0 taken as 1", five, {0, 0, 0, 0}, "\t\tA\tB\r\t1\ta1\tb1\r"},
      {"rows beyond the grid are left out", three, {2, 9, 1, 1}, "\t\tX\tY\r\t2\t1.5\t3\r"},
  };
  for (const auto& c : cases) {
    NoProgress none;
    EXPECT_EQ(systemClipboardText(c.grid, c.selection, none), c.text) << c.name;
  }
}

TEST(SystemClipboardText, HeadingOnlyGrid) {
  NoProgress none;
  const TextGrid g = TextGrid::fromRows({{"", "X"}});
  EXPECT_EQ(systemClipboardText(g, {1, 1, 1, 1}, none), "\t\tX\r");
}

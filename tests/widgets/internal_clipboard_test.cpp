/*
 * These tests copy blocks of one grid into the internal clipboard and paste them into another,
 * then compare the whole destination. Entries are addressed by offsets from the first copied cell,
 * column first and row second. A paste starts at the first selected cell, is cut at the grid's
 * edges and skips empty entries. The destination carries headings different from the source's, so
 * a heading copied by mistake would show.
 */
#include <gtest/gtest.h>

#include "widgets/internal_clipboard.h"

using namespace gelva::modules;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// A 6 x 5 grid: headings in row 0, labels in column 0, data "r.c" in the data cells.
TextGrid filledGrid() {
  TextGrid g(6, 5);
  for (int c = 0; c < 5; ++c) g.setTextMatrix(0, c, c == 0 ? "" : "H" + std::to_string(c));
  for (int r = 1; r < 6; ++r) {
    g.setTextMatrix(r, 0, std::to_string(r));
    for (int c = 1; c < 5; ++c) g.setTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
  }
  return g;
}

// Same shape and labels as the filled grid, but with "B" headings and blank data cells, so any
// text found in a data cell after a paste came from the clipboard.
TextGrid blankGrid() {
  TextGrid g(6, 5);
  for (int c = 1; c < 5; ++c) g.setTextMatrix(0, c, "B" + std::to_string(c));
  for (int r = 1; r < 6; ++r) g.setTextMatrix(r, 0, std::to_string(r));
  return g;
}

// Keeps the last range and every value in order of arrival. The bounds start at -1, which no row
// number equals, so a range that was never set fails the checks.
class RecordedProgress : public ProgressSink {
 public:
  void setRange(int mn, int mx) override { minimum = mn, maximum = mx; }
  void setValue(int v) override { values.push_back(v); }
  int minimum = -1, maximum = -1;
  std::vector<int> values;
};

}  // namespace

TEST(InternalClipboard, CopyThenPasteCases) {
  struct Case {
    const char* name;
    Selection copied;
    Selection pasted;
    Rows expected;  // the blank grid after the paste
  };
  // In the clipped case a 3 x 3 block is pasted at row 4, column 3 of a 6 x 5 grid. Only rows 4
  // and 5 and columns 3 and 4 exist from there, so "1.1", "1.2", "2.1" and "2.2" arrive and the
  // other five texts are dropped.
  const Case cases[] = {
      {"block lands on the first selected cell", {2, 3, 2, 3}, {1, 1, 1, 1},
       {{"", "B1", "B2", "B3", "B4"},
        {"1", "2.2", "2.3", "", ""},
        {"2", "3.2", "3.3", "", ""},
        {"3", "", "", "", ""},
        {"4", "", "", "", ""},
        {"5", "", "", "", ""}}},
      {"clipped at the last row and column", {1, 3, 1, 3}, {4, 5, 3, 4},
       {{"", "B1", "B2", "B3", "B4"},
        {"1", "", "", "", ""},
        {"2", "", "", "", ""},
        {"3", "", "", "", ""},
        {"4", "", "", "1.1", "1.2"},
        {"5", "", "", "2.1", "2.2"}}},
      {"a wide destination selection gets the block once", {1, 1, 1, 2}, {3, 5, 1, 4},
       {{"", "B1", "B2", "B3", "B4"},
        {"1", "", "", "", ""},
        {"2", "", "", "", ""},
        {"3", "1.1", "1.2", "", ""},
        {"4", "", "", "", ""},
        {"5", "", "", "", ""}}},
      {"a copy starting in row 0 and column 0 starts at 1", {0, 1, 0, 1}, {2, 2, 2, 2},
       {{"", "B1", "B2", "B3", "B4"},
        {"1", "", "", "", ""},
        {"2", "", "1.1", "", ""},
        {"3", "", "", "", ""},
        {"4", "", "", "", ""},
        {"5", "", "", "", ""}}},
      {"a paste reaching the headings never writes them", {1, 2, 1, 2}, {0, 0, 0, 0},
       {{"", "B1", "B2", "B3", "B4"},
        {"1", "1.1", "1.2", "", ""},
        {"2", "2.1", "2.2", "", ""},
        {"3", "", "", "", ""},
        {"4", "", "", "", ""},
        {"5", "", "", "", ""}}},
  };
  for (const auto& c : cases) {
    // A new clipboard for each case, so that no text left by an earlier copy can appear in the
    // result.
    PressePapiersInterne clip;
    NoProgress none;
    TextGrid source = filledGrid();
    TextGrid dest = blankGrid();
    Copier(source, c.copied, clip, none);
    Coller(dest, c.pasted, clip, none);
    EXPECT_EQ(dest.toRows(), c.expected) << c.name;
    EXPECT_EQ(source.toRows(), filledGrid().toRows()) << c.name << ": the copy changed its source";
  }
}

TEST(InternalClipboard, EmptyEntriesLeaveCellsUnchanged) {
  NoProgress none;
  PressePapiersInterne clip;
  TextGrid dest = filledGrid();
  Coller(dest, {1, 1, 1, 1}, clip, none);
  EXPECT_EQ(dest.toRows(), filledGrid().toRows()) << "paste before any copy";

  // The block has "x" and "y" on its diagonal and empty texts elsewhere. The destination is full,
  // so a paste that wrote the empty entries would erase "1.2" and "2.1".
  TextGrid holes = TextGrid::fromRows({{"", "A", "B"}, {"1", "x", ""}, {"2", "", "y"}});
  Copier(holes, {1, 2, 1, 2}, clip, none);
  Coller(dest, {1, 2, 1, 2}, clip, none);
  EXPECT_EQ(dest.TextMatrix(1, 1), "x");
  EXPECT_EQ(dest.TextMatrix(1, 2), "1.2") << "under an empty cell of the block";
  EXPECT_EQ(dest.TextMatrix(2, 1), "2.1");
  EXPECT_EQ(dest.TextMatrix(2, 2), "y");
}

TEST(InternalClipboard, SecondCopyReplacesTheWholeClipboard) {
  NoProgress none;
  PressePapiersInterne clip;
  TextGrid source = filledGrid();
  // The first copy puts "1.2" at entry (1, 0) and "2.1" at (0, 1). The second copies a single
  // cell, so both must be empty afterwards, or a later paste would mix the two blocks.
  Copier(source, {1, 5, 1, 4}, clip, none);
  Copier(source, {3, 3, 2, 2}, clip, none);
  EXPECT_EQ(clip.entry(0, 0), "3.2");
  EXPECT_EQ(clip.entry(1, 0), "");
  EXPECT_EQ(clip.entry(0, 1), "");
  TextGrid dest = blankGrid();
  Coller(dest, {1, 1, 1, 1}, clip, none);
  TextGrid expected = blankGrid();
  expected.setTextMatrix(1, 1, "3.2");
  EXPECT_EQ(dest.toRows(), expected.toRows());
}

TEST(InternalClipboard, TextsKeptUntrimmed) {
  NoProgress none;
  PressePapiersInterne clip;
  TextGrid source = TextGrid::fromRows({{"", "A"}, {"1", "  Argile "}});
  Copier(source, {1, 1, 1, 1}, clip, none);
  // The spaces on both sides must survive, since the clipboard holds the cell's text as it stands.
  EXPECT_EQ(clip.entry(0, 0), "  Argile ");
}

TEST(InternalClipboard, BlocksBeyondTheCapacityAreLeftOut) {
  NoProgress none;
  PressePapiersInterne clip;
  // Larger than the clipboard both ways: 299 data rows by 29 data columns, against 251 rows and 21
  // columns that are kept.
  TextGrid big(300, 30);
  for (int r = 1; r < 300; ++r)
    for (int c = 1; c < 30; ++c) big.setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
  Copier(big, {1, 299, 1, 29}, clip, none);
  // Column offset 20 and row offset 250 are the last ones held. Counted from cell (1, 1), they are
  // column 21 and row 251. One column further, the entry reads as empty.
  EXPECT_EQ(clip.entry(20, 250), "251,21");
  EXPECT_EQ(clip.entry(21, 0), "");

  TextGrid dest(300, 30);
  Coller(dest, {1, 1, 1, 1}, clip, none);
  EXPECT_EQ(dest.TextMatrix(251, 21), "251,21");
  EXPECT_EQ(dest.TextMatrix(252, 1), "") << "row offset 251 is beyond the clipboard";
  EXPECT_EQ(dest.TextMatrix(1, 22), "") << "column offset 21 is beyond the clipboard";
}

TEST(InternalClipboard, ProgressFollowsTheRows) {
  PressePapiersInterne clip;
  RecordedProgress p;
  TextGrid source = filledGrid();
  // A copy counts through the selected rows, so one row gives equal bounds and a single value. A
  // progress sink therefore has to accept a range of zero length.
  Copier(source, {3, 3, 1, 4}, clip, p);
  EXPECT_EQ(p.minimum, 3);
  EXPECT_EQ(p.maximum, 3);
  EXPECT_EQ(p.values, std::vector<int>{3});

  RecordedProgress q;
  TextGrid dest = blankGrid();
  Coller(dest, {2, 2, 1, 1}, clip, q);
  // A paste counts from its first row to the last row of the grid, here 2 to 5, although the block
  // is one row high.
  EXPECT_EQ(q.minimum, 2);
  EXPECT_EQ(q.maximum, 5);
  EXPECT_EQ(dest.TextMatrix(2, 4), "3.4");
}

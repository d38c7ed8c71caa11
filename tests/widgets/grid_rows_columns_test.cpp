/*
 * These tests run the insert, delete and clear commands on plain text grids and compare the whole
 * grid afterwards. Each table case names the lines before and after by id, and one builder makes
 * both grids, so an equality check covers headings, labels and data together. Whether the lines
 * are rows or columns follows from the shape alone. A refused insertion is expected to leave the
 * grid as it was.
 */
#include <gtest/gtest.h>

#include "widgets/grid_rows_columns.h"

using namespace gelva::modules;

namespace {

// A grid whose data "lines" (rows in row mode, columns in column mode) are given by ids: line
// with id k holds "k.1", "k.2", ... along it; id 0 is a blank line. Row 0 holds headings and
// column 0 labels, which no command may touch.
TextGrid build(int rows, int cols, const std::vector<int>& ids) {
  TextGrid g(rows, cols);
  for (int c = 1; c < cols; ++c) g.setTextMatrix(0, c, "H" + std::to_string(c));
  for (int r = 1; r < rows; ++r) g.setTextMatrix(r, 0, "L" + std::to_string(r));
  // Rows only when there are strictly more rows than columns: 7 x 4 gives rows, 4 x 4 and 3 x 9
  // give columns. It has to agree with gridMode, or the expected grids would be laid out the wrong
  // way.
  const bool rowMode = rows > cols;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == 0) continue;
    const int line = static_cast<int>(i) + 1;
    for (int k = 1; k < (rowMode ? cols : rows); ++k) {
      const std::string t = std::to_string(ids[i]) + "." + std::to_string(k);
      if (rowMode) g.setTextMatrix(line, k, t);
      else g.setTextMatrix(k, line, t);
    }
  }
  return g;
}

}  // namespace

TEST(GridRowsColumns, ModeFollowsTheShape) {
  EXPECT_EQ(gridMode(TextGrid(7, 4)), GridMode::Rows);
  EXPECT_EQ(gridMode(TextGrid(4, 4)), GridMode::Columns);
  EXPECT_EQ(gridMode(TextGrid(3, 9)), GridMode::Columns);
}

TEST(GridRowsColumns, InsertCases) {
  struct Case {
    const char* name;
    int rows, cols;
    std::vector<int> before;
    Selection selection;
    bool done;
    std::vector<int> after;
  };
  // With rows 3 to 5 selected, only the start counts: ids 3, 4 and 5 move from rows 3 to 5 into
  // rows 4 to 6, and row 3 opens. Row 6 must be free to receive id 5, which is why the case with
  // id 6 there is refused.
  const Case cases[] = {
      {"row opened at the selection", 7, 4, {1, 2, 3, 4, 5, 0}, {3, 3, 2, 2}, true, {1, 2, 0, 3, 4, 5}},
      {"rows 3 to 5 selected open one row", 7, 4, {1, 2, 3, 4, 5, 0}, {3, 5, 1, 3}, true, {1, 2, 0, 3, 4, 5}},
      {"refused when the last row is occupied", 7, 4, {1, 2, 3, 4, 5, 6}, {2, 2, 1, 1}, false, {1, 2, 3, 4, 5, 6}},
      {"last row selected is only blanked", 7, 4, {1, 2, 3, 4, 5, 0}, {6, 6, 1, 1}, true, {1, 2, 3, 4, 5, 0}},
      {"selection from row 0 opens row 1", 7, 4, {1, 2, 3, 4, 5, 0}, {0, 2, 0, 1}, true, {0, 1, 2, 3, 4, 5}},
      {"as many rows as columns: a column opens", 4, 4, {1, 2, 0}, {1, 3, 1, 1}, true, {0, 1, 2}},
      {"column mode refused when the last column is occupied", 3, 5, {1, 2, 3, 4}, {1, 1, 2, 2}, false, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    TextGrid g = build(c.rows, c.cols, c.before);
    NoProgress none;
    EXPECT_EQ(Inserer(g, c.selection, none) == Insertion::Faite, c.done) << c.name;
    EXPECT_EQ(g.toRows(), build(c.rows, c.cols, c.after).toRows()) << c.name;
  }
}

// Only column 1 decides whether the last row is free. Text in column 2 of row 6 does not stop the
// insertion and is lost when row 5 moves down onto it.
TEST(GridRowsColumns, InsertOverwritesALastRowFreeInColumnOne) {
  TextGrid g = build(7, 4, {1, 2, 3, 4, 5, 0});
  g.setTextMatrix(6, 2, "left over");
  NoProgress none;
  EXPECT_EQ(Inserer(g, {1, 1, 1, 1}, none), Insertion::Faite);
  EXPECT_EQ(g.toRows(), build(7, 4, {0, 1, 2, 3, 4, 5}).toRows());

  // With the last row itself selected nothing moves, yet the row is still blanked across its
  // columns.
  TextGrid last = build(7, 4, {1, 2, 3, 4, 5, 0});
  last.setTextMatrix(6, 3, "left over");
  EXPECT_EQ(Inserer(last, {6, 6, 3, 3}, none), Insertion::Faite);
  EXPECT_EQ(last.TextMatrix(6, 3), "");
}

TEST(GridRowsColumns, DeleteCases) {
  struct Case {
    const char* name;
    int rows, cols;
    std::vector<int> before;
    Selection selection;
    std::vector<int> after;
  };
  // Lines after the selection close the gap and the freed ones at the end turn blank: removing
  // rows 2 and 3 brings ids 4, 5 and 6 to rows 2 to 4 and leaves rows 5 and 6 empty. A selection
  // of 5 to 9 is cut at row 6.
  const Case cases[] = {
      {"rows 2 and 3 removed", 7, 4, {1, 2, 3, 4, 5, 6}, {2, 3, 2, 2}, {1, 4, 5, 6, 0, 0}},
      {"last row only blanked", 7, 4, {1, 2, 3, 4, 5, 6}, {6, 6, 1, 3}, {1, 2, 3, 4, 5, 0}},
      {"a whole column selected removes every row", 7, 4, {1, 2, 3, 4, 5, 6}, {1, 6, 2, 2}, {0, 0, 0, 0, 0, 0}},
      {"selection from row 0 removes from row 1", 7, 4, {1, 2, 3, 4, 5, 6}, {0, 2, 1, 1}, {3, 4, 5, 6, 0, 0}},
      {"selection beyond the last row", 7, 4, {1, 2, 3, 4, 5, 6}, {5, 9, 1, 1}, {1, 2, 3, 4, 0, 0}},
      {"as many rows as columns: columns removed", 4, 4, {1, 2, 3}, {1, 3, 2, 2}, {1, 3, 0}},
      {"column mode, two columns", 3, 6, {1, 2, 3, 4, 5}, {2, 2, 1, 2}, {3, 4, 5, 0, 0}},
  };
  for (const auto& c : cases) {
    TextGrid g = build(c.rows, c.cols, c.before);
    NoProgress none;
    Supprimer(g, c.selection, none);
    EXPECT_EQ(g.toRows(), build(c.rows, c.cols, c.after).toRows()) << c.name;
  }
}

TEST(GridRowsColumns, ClearBlanksEveryDataCellWhateverTheSelection) {
  TextGrid g = build(7, 4, {1, 2, 3, 4, 5, 6});
  NoProgress none;
  Initialiser(g, none);
  EXPECT_EQ(g.toRows(), build(7, 4, {0, 0, 0, 0, 0, 0}).toRows());
}

TEST(GridRowsColumns, GridsWithoutDataCellsAreLeftAlone) {
  NoProgress none;
  // One row has only headings, one column only labels, and 0 x 0 has no cell at all, so the
  // heading text below is written only where a cell exists.
  for (auto [rows, cols] : {std::pair{1, 5}, {5, 1}, {0, 0}}) {
    TextGrid g(rows, cols);
    if (rows > 0 && cols > 0) g.setTextMatrix(0, 0, "h");
    const auto before = g.toRows();
    EXPECT_EQ(Inserer(g, {1, 1, 1, 1}, none), Insertion::Refusee);
    Supprimer(g, {1, 1, 1, 1}, none);
    Initialiser(g, none);
    EXPECT_EQ(g.toRows(), before) << rows << "x" << cols;
  }
}

#include <gtest/gtest.h>

#include "results/module_numbers.h"
#include "results/result_grid.h"
#include "translation/heading_template.h"

using namespace gelva;
using namespace gelva::results;
using Row = std::vector<std::string>;

TEST(ResultGrid, ShowsFieldsFromTheModulesFirstShownField) {
  const ResultTable t = parseResultTable("Titre\nCas 1\n 3  0.5  12.5\n 3\t1.0 14\n");
  struct Case {
    int module;
    Row firstRow;
  } cases[] = {
      {kCalvorin, {"3", "0.5", "12.5"}}, {kDorima, {"3", "0.5", "12.5"}},  {kHaliko, {"3", "0.5", "12.5"}},
      {kJoraven, {"3", "0.5", "12.5"}},  {kSartovine, {"3", "0.5", "12.5"}}, {kQuendra, {"0.5", "12.5", ""}},
      {kTarvelo, {"0.5", "12.5", ""}},   {kWindaxel, {"0.5", "12.5", ""}},
  };
  for (const auto& c : cases) {
    ResultGrid g = Remplit_Grille_Section(t, 0, {"a", "b", "c"}, 3, c.module);
    ASSERT_EQ(g.dataRowCount(), 2u) << c.module;
    EXPECT_EQ(g.row(0), c.firstRow) << c.module;
    EXPECT_EQ(g.caption, "Titre - Cas 1");
  }
}

TEST(ResultGrid, TakesHeadingsFromTheTemplate) {
  translation::Headings read = translation::readHeadingTemplate(GELVA_FIXTURES "/results/entetes.txt");
  EXPECT_FALSE(read.error);
  Row lines = read.headings;
  EXPECT_EQ(lines, (Row{"N\xC2\xB0", "z (m)", "Effort (kN)"}));
  const ResultTable t = parseResultTable("T1\nT2\n1 2 3 4 5\n");

  // A short template repeats its last heading.
  ResultGrid g = Remplit_Grille_Section(t, 0, lines, 5, kCalvorin);
  EXPECT_EQ(g.headings, (Row{"N\xC2\xB0", "z (m)", "Effort (kN)", "Effort (kN)", "Effort (kN)"}));
  EXPECT_EQ(g.row(0), (Row{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(ResultGrid::columnWidth(0), 600);
  EXPECT_EQ(ResultGrid::columnWidth(4), 1200);
  EXPECT_FALSE(ResultGrid::centred(0));
  EXPECT_TRUE(ResultGrid::centred(1));

  // No template: empty headings, the rows all the same.
  read = translation::readHeadingTemplate(GELVA_FIXTURES "/results/absent.txt");
  EXPECT_EQ(read.error.number, 53);
  lines = read.headings;
  g = Remplit_Grille_Section(t, 0, lines, 2, kCalvorin);
  EXPECT_EQ(g.headings, (Row{"", ""}));
  EXPECT_EQ(g.row(0), (Row{"1", "2"}));
}

TEST(ResultGrid, KeepsTheHeadingRowAloneWhenThereAreNoRows) {
  const ResultTable t = parseResultTable("T1\nT2\n#zembo###\nX\n");
  ResultGrid titlesOnly = Remplit_Grille_Section(t, 0, {"h"}, 2, kCalvorin);
  EXPECT_EQ(titlesOnly.rowCount(), 1u);
  EXPECT_EQ(titlesOnly.caption, "T1 - T2");

  ResultGrid oneLine = Remplit_Grille_Section(t, 1, {"h"}, 2, kCalvorin);
  EXPECT_EQ(oneLine.rowCount(), 1u);
  EXPECT_EQ(oneLine.caption, "");

  ResultGrid missing = Remplit_Grille_Section(t, 7, {"h"}, 2, kCalvorin);
  EXPECT_EQ(missing.rowCount(), 1u);
  EXPECT_EQ(missing.headings, (Row{"h", "h"}));
  EXPECT_EQ(missing.caption, "");
}

TEST(ResultGrid, FindsTheLongestTextOfEachColumn) {
  // WINDAXEL shows from field 2 on; the third column is past every row's fields.
  const ResultTable t = parseResultTable("T1\nT2\n1 22 3\n1\t4  555 \n7 -1.5\n");
  const ResultGrid g = Remplit_Grille_Section(t, 0, {"a", "b", "c"}, 3, kWindaxel);
  EXPECT_EQ(g.longestRows(), (std::vector<std::optional<size_t>>{2, 1, std::nullopt}));
  EXPECT_EQ(g.cell(1, 1), "555");
  EXPECT_EQ(g.cell(2, 1), "");
  EXPECT_EQ(g.cell(3, 0), "");  // past the last row

  const ResultGrid given({"a", "b"}, {{"1", "xyz"}, {"22"}});
  EXPECT_EQ(given.rowCount(), 3u);
  EXPECT_EQ(given.row(1), (Row{"22", ""}));
  EXPECT_EQ(given.longestRows(), (std::vector<std::optional<size_t>>{1, 0}));
}

// A grid of a hundred thousand rows, every line but one as long as the next: its longest line
// holds the widest value of column 2, found without reading every row; a long value of column
// 1 on a line of the common length is found among the rows around it.
TEST(ResultGrid, FindsTheLongestTextsOfALongGridInItsLongestLinesAndAmongTheRowsAsked) {
  constexpr size_t kRows = 100000, kWideLine = 61234, kWideValue = 98765;
  std::string text = "Pieu 1\nIncrements\n";
  for (size_t r = 0; r < kRows; ++r) {
    const std::string n = std::to_string(100000 + r);
    if (r == kWideLine) text += n + " 1.5 -2.25 -0.0000012345678\n";
    else if (r == kWideValue) text += n + " -12345.7 -2\n";
    else text += n + " 1.5 -2.2500\n";
  }
  const ResultGrid g = Remplit_Grille_Section(parseResultTable(text), 0, {"n", "z", "q", "p"}, 4, kHaliko);
  ASSERT_EQ(g.dataRowCount(), kRows);
  const std::vector<std::optional<size_t>> sampled = g.longestRows();
  EXPECT_EQ(sampled[3], kWideLine);
  EXPECT_EQ(g.cell(*sampled[2], 2).size(), std::string_view("-2.2500").size());
  EXPECT_EQ(g.longestRowsAmong(kWideValue - 20, kWideValue + 20)[1], kWideValue);
  EXPECT_EQ(g.longestRowsAmong(kWideValue - 20, kWideValue + 20)[3], std::nullopt);
  EXPECT_EQ(g.longestRowsAmong(kRows - 2, kRows + 5)[0], kRows - 2);  // rows past the end left out
}

#include <gtest/gtest.h>

#include <variant>

#include "results/windaxel_results.h"

using namespace gelva;
using namespace gelva::results;

namespace {
double at(const WindaxelEnvelopes& e, size_t r, size_t c) { return std::get<double>(e.data[r][c]); }
bool empty(const charts::Cellule& c) { return std::holds_alternative<std::monostate>(c); }
}  // namespace

// Each series pairs one load column of the line with its level, first field; no two series
// share a label.
TEST(WindaxelEnvelopes, SeriesByDesignCode) {
  struct Case {
    int code;
    const char* table;
    size_t columns;
    int title;
    std::vector<int> labels;
  } cases[] = {
      {0, "-1 1 2 3 4 5 6 7 8 9\n-2 11 12 13 14 15 16 17 18 19\n#zembo###\n-1 21 nan\n", 19, 972,
       {974, 975, 976, 977, 978, 979, 1050, 980, 981}},
      {1, "-1 1 2 3 4 5\n-2 11 12 13 14 15\n#zembo###\n-1 21 nan\n", 11, 973, {982, 983, 984, 985, 981}},
  };
  for (const Case& c : cases) {
    const WindaxelEnvelopes e = windaxelEnvelopes(parseResultTable(c.table), 0, c.code);
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.title, c.title);
    ASSERT_EQ(e.data.size(), 4u) << "two lines between an empty first and last row";
    for (const auto& row : e.data) ASSERT_EQ(row.size(), c.columns);
    for (size_t col = 0; col < c.columns; ++col) {
      EXPECT_TRUE(empty(e.data[0][col]));
      EXPECT_TRUE(empty(e.data[3][col]));
    }
    EXPECT_TRUE(empty(e.data[1][c.columns - 1]));
    const size_t series = c.labels.size();
    for (size_t j = 0; j < series; ++j) {
      EXPECT_EQ(at(e, 1, 2 * j), double(j + 1)) << c.code << " series " << j + 1;
      EXPECT_EQ(at(e, 2, 2 * j), double(j + 11));
      EXPECT_EQ(at(e, 1, 2 * j + 1), -1.0);
      EXPECT_EQ(at(e, 2, 2 * j + 1), -2.0);
      EXPECT_EQ(e.labels[j], (std::pair<int, int>{int(2 * j + 1), c.labels[j]}));
    }
    // The second case's section; a missing field, or one that is no number, gives no point.
    const WindaxelEnvelopes second = windaxelEnvelopes(parseResultTable(c.table), 1, c.code);
    ASSERT_EQ(second.data.size(), 3u);
    EXPECT_EQ(at(second, 1, 0), 21.0);
    EXPECT_TRUE(empty(second.data[1][2]));
    EXPECT_TRUE(empty(second.data[1][4]));
  }
}

// A case the table does not hold gives a titled, labelled chart without data.
TEST(WindaxelEnvelopes, MissingCaseGivesAnEmptyChart) {
  for (const char* table : {"", "-1 1 2 3 4 5\n"}) {
    const WindaxelEnvelopes e = windaxelEnvelopes(parseResultTable(table), 1, 1);
    EXPECT_FALSE(e.found);
    EXPECT_TRUE(e.data.empty());
    EXPECT_EQ(e.title, 973);
    EXPECT_EQ(e.labels.size(), 5u);
  }
}

TEST(WindaxelEnvelopes, QuantitiesAndTemplatesByDesignCode) {
  using Names = std::vector<std::string>;
  // The choosers name each quantity as the table heads it; a heading the template lacks takes
  // the quantity's own name.
  const struct {
    int code;
    Names headings, expected;
  } cases[] = {
      {0, {}, {"-", "Qp (kN)", "Qs (kN)", "Ql (kN)", "Q ELScqp (kN)", "Q ELScr (kN)", "Q ELUcf (kN)", "Q ELUca (kN)"}},
      {1, {}, {"-", "Qp (kN)", "Qs (kN)", "Ql (kN)", "Q ELS (kN)", "Q ELU (kN)"}},
      {1, {"z (m)", "Qp (kN)", "Qs (kN)", "Ql (kN)", "QSLS (kN)", "QULS (kN)", "", ""},
       {"-", "Qp (kN)", "Qs (kN)", "Ql (kN)", "QSLS (kN)", "QULS (kN)"}},
      {0, {"z (m)", "Qp", "Qs", "Ql", "QSLSqp (kN) ", ""},
       {"-", "Qp", "Qs", "Ql", "QSLSqp (kN)", "Q ELScr (kN)", "Q ELUcf (kN)", "Q ELUca (kN)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(windaxelQuantities(c.code, "-", c.headings), c.expected) << c.code;
  EXPECT_EQ(windaxelGridTemplate(0), "wdxres1.txt");
  EXPECT_EQ(windaxelGridTemplate(1), "wdxres3.txt");
  EXPECT_EQ(windaxelGridTemplate(2), "wdxres3.txt");
}

#include "tools/ostrival/chart_tables.h"

#include <gtest/gtest.h>

namespace gelva::ostrival {
namespace {

using Cell = std::optional<double>;

double number(const Cell& c) { return c.value(); }
bool empty(const Cell& c) { return !c; }

// Curve c, point p: depth p, quantities 3 to 9 worth 10 c + j + p / 1000.
PointStore storeOf(std::initializer_list<std::pair<int, int>> curvesAndPoints) {
  PointStore s;
  for (const auto& [c, n] : curvesAndPoints) {
    for (int p = 1; p <= n; ++p) {
      s.set(c, 1, p, static_cast<float>(c));
      s.set(c, 2, p, static_cast<float>(p));
      for (int j = 3; j <= 9; ++j) s.set(c, j, p, static_cast<float>(10 * c + j) + static_cast<float>(p) / 1000);
    }
  }
  return s;
}

TEST(ChartTables, BoxPositionsDrawTheirColumns) {
  std::vector<int> columns;
  for (int position : kInitialPositions) columns.push_back(drawnColumn(position));
  EXPECT_EQ(columns, (std::vector<int>{3, 8, 5, 6, 7}));
  EXPECT_EQ(drawnColumn(0), 2);
  EXPECT_EQ(drawnColumn(-1), 1);  // a box without a current entry
}

TEST(ChartTables, ShownEntriesDesignateTheirStoreCurve) {
  const std::pair<const char*, int> cases[] = {
      {"Fichier 1 - Chargement 12 - 12", 12}, {" 7", 7}, {"Combinaison - Chargement 1B1 - 100", 100},
      {"Fichier 2 - Chargement 23 - 123", 123},  // not 23: the whole number after the last " - "
      {"abc", 0}, {"", 0}};
  for (const auto& [entry, curve] : cases) EXPECT_EQ(storeCurve(entry), curve) << entry;
}

TEST(ChartTables, TableHoldsEachShownCurveInItsTwoColumns) {
  const PointStore s = storeOf({{1, 3}, {2, 2}});
  const auto t = chartTable(s, {"a - 1", "b - 2", "a - 1"}, 5);
  ASSERT_EQ(t.size(), 3u);  // the longest curve shown
  ASSERT_EQ(t[0].size(), 7u);  // columns 0 to 2n
  EXPECT_DOUBLE_EQ(number(t[0][0]), 15.001);
  EXPECT_DOUBLE_EQ(number(t[0][1]), -1);  // depth negated
  EXPECT_DOUBLE_EQ(number(t[2][1]), -3);
  EXPECT_DOUBLE_EQ(number(t[1][2]), 25.002);
  EXPECT_TRUE(empty(t[2][2]));  // curve 2 ends after two points
  EXPECT_EQ(t[0][4], t[0][0]);  // shown twice: the same points twice
  EXPECT_TRUE(empty(t[0][6]));
  // Column 2 drawn against its own negation.
  const auto depth = chartTable(s, {"a - 1"}, 2);
  EXPECT_DOUBLE_EQ(number(depth[2][0]), 3);
  EXPECT_DOUBLE_EQ(number(depth[2][1]), -3);
}

TEST(ChartTables, CurveEndsAtItsFirstMissingQuantity) {
  PointStore s = storeOf({{4, 5}});
  s.set(4, 6, 3, Marque_Sans_Valeur);
  s.set(4, 3, 2, 1.234567f);  // five decimals at most
  const auto t = chartTable(s, {"x - 4", "nothing - 999", "beyond - 1200"}, 6);
  ASSERT_EQ(t.size(), 2u) << "later points of the curve are not drawn";
  EXPECT_FALSE(empty(t[1][0]));
  for (size_t r = 0; r < t.size(); ++r) EXPECT_TRUE(empty(t[r][2]) && empty(t[r][3]) && empty(t[r][4]) && empty(t[r][5]));
  EXPECT_DOUBLE_EQ(number(chartTable(s, {"x - 4"}, 3)[1][0]), 1.23457);
}

// The five charts' tables made together share each curve's levels: a chart whose quantity runs
// further than the one before it still has a level for every point.
TEST(ChartTables, TablesMadeTogetherAreEachChartsOwn) {
  PointStore s = storeOf({{4, 5}, {7, 3}});
  s.set(4, 6, 3, Marque_Sans_Valeur);  // curve 4's column 6 stops after two points
  const std::vector<std::string> shown = {"x - 4", "y - 7", "x - 4", "none - 999"};
  const std::vector<std::vector<int>> orders = {{6, 3, 2}, {3, 6, 8}, {6}, {}};
  for (const std::vector<int>& columns : orders) {
    const auto tables = chartTables(s, shown, columns, 2.5);
    ASSERT_EQ(tables.size(), columns.size());
    for (size_t k = 0; k < columns.size(); ++k)
      EXPECT_EQ(tables[k], chartTable(s, shown, columns[k], 2.5)) << "column " << columns[k];
  }
  const auto tables = chartTables(s, shown, {6, 3}, 2.5);
  EXPECT_DOUBLE_EQ(number(tables[1][4][1]), -2.5);  // point 5 of curve 4: 2.5 less a depth of 5
}

TEST(ChartTables, FullCurveAndHighStoreNumbersAreDrawnWhole) {
  const PointStore s = storeOf({{123, 500}});
  const auto t = chartTable(s, {"Fichier 2 - Chargement 23 - 123"}, 3);
  EXPECT_DOUBLE_EQ(number(t[499][0]), 1233.5);
  EXPECT_DOUBLE_EQ(number(t[499][1]), -500);
  EXPECT_EQ(t.size(), 500u);
  EXPECT_EQ(chartTable(s, {}, 3)[0].size(), 1u);  // nothing shown: one empty column
}

TEST(ChartTables, LevelsCountFromTheReferenceLevel) {
  const PointStore s = storeOf({{1, 3}});
  const auto t = chartTable(s, {"a - 1"}, 3, 2);
  EXPECT_DOUBLE_EQ(number(t[0][1]), 1);  // depth 1 under level 2
  EXPECT_DOUBLE_EQ(number(t[2][1]), -1);
}

TEST(ChartTables, LayoutFollowsTheWindowSize) {
  for (const WindowSizes& size : {WindowSizes{11910, 8670, 11790, 8190, 255, 255},
                                 WindowSizes{24000, 12000, 23880, 11520, 255, 255}}) {
    const auto p = chartWindowLayout(size);
    const double W = size.outerWidth, H = size.outerHeight;
    for (int k = 1; k <= 5; ++k) {
      const auto& chart = p.at("MSChart" + std::to_string(k));
      EXPECT_NEAR(*chart.left, W * ((k - 1) * 0.198 + 0.005), 1e-9);
      EXPECT_NEAR(*chart.width, W * 0.188, 1e-9);
      EXPECT_NEAR(*chart.height, H * 0.77, 1e-9);
      EXPECT_EQ(*p.at("Combo" + std::to_string(k)).left, *chart.left);
      EXPECT_NEAR(*p.at("Combo" + std::to_string(k)).top, H * 0.78, 1e-9);
    }
    EXPECT_EQ(*p.at("Command1").left, *p.at("Combo5").left);
    EXPECT_EQ(*p.at("Command2").left, *p.at("Combo4").left);
    // Along the bottom, left to right and clear of each other: the first list from the first
    // chart's edge, ">", ">>", "X", the second list as wide as the first, then "Imprimer".
    const char* const row[] = {"Combo7", "Command3", "Command5", "Command4", "Combo8", "Command2"};
    const double widths[] = {*p.at("Combo7").width, 255, 375, 255, *p.at("Combo8").width};
    EXPECT_EQ(*p.at("Combo7").left, *p.at("MSChart1").left);
    EXPECT_EQ(*p.at("Combo7").width, *p.at("Combo8").width);
    for (size_t i = 0; i + 1 < std::size(row); ++i)
      EXPECT_LT(*p.at(row[i]).left + widths[i], *p.at(row[i + 1]).left) << row[i];
    EXPECT_NEAR(*p.at("Combo8").left + *p.at("Combo8").width + kListGap, *p.at("Command2").left, 1e-6);
    EXPECT_NEAR(*p.at("Image1").left, size.innerWidth - 280.5, 1e-9);
    EXPECT_NEAR(*p.at("Image1").top, size.innerHeight - 280.5, 1e-9);
  }
}

TEST(ChartTables, WindowWidensUntilBothListsHoldTheirLabels) {
  WindowSizes size{11910, 8670, 11790, 8190, 255, 255};
  const double room = *chartWindowLayout(size).at("Combo7").width;
  EXPECT_EQ(widthForLists(size, room / 2), size.outerWidth);  // wide enough already
  size.outerWidth = widthForLists(size, 3000);
  EXPECT_NEAR(*chartWindowLayout(size).at("Combo8").width, 3000, 1e-6);
}

}  // namespace
}  // namespace gelva::ostrival

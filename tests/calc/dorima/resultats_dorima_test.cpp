#include <gtest/gtest.h>

#include <string>

#include "calc/dorima/resultats_dorima.h"
#include "results/result_sections.h"

using namespace gelva;
using namespace gelva::dorima;

namespace {

std::string cellule(const charts::TableNombres& t, size_t r, size_t c) {
  if (r >= t.lignes() || c >= t.colonnes()) return "hors";
  if (const auto v = t.at(r, c)) return std::to_string(static_cast<int>(*v));
  return "";
}

// Section 0 of a first table: titles, curve-1 rows, a "1.0" row, a curve-2 row.
const char* kE01 =
    "DORIMA\r\nFrottement\r\n"
    "1 -1 10 20 30 40 50 60 70\r\n"
    "1 -2 11 21 31 41 51 61 71\r\n"
    "1.0 -3 12 22 32 42 52 62 72\r\n"
    "2 -4 13 23 33 43 53 63 73\r\n"
    "#zembo###\r\nSuite\r\nTitre\r\n1 -9 1 1 1 1 1 1 1\r\n";

}  // namespace

TEST(ResultatsDorima, TheChoosersOfferEightEntries) {
  const auto e = entreesQuantites("Pas de courbe", "Tassement (m)");
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0], "Pas de courbe");
  EXPECT_EQ(e[1], "Sigma 0 (kPa)");
  EXPECT_EQ(e[6], "Tassement (m)");
  EXPECT_EQ(e[7], "Tau (kPa)");
}

TEST(ResultatsDorima, TheIncrementChartDrawsFourCurvesOnceCurve2Appears) {
  const auto g = grapheIncrement(results::parseResultTable(kE01), 0);
  // Six lines: rows 0 to 7, widened to eight columns by the curve-2 row.
  ASSERT_EQ(g.donnees.size(), 8u);
  EXPECT_EQ(g.donnees.colonnes(), 8u);
  // Line 3 (curve 1): Sigma 0, Sigma max and q, each against the level.
  EXPECT_EQ(cellule(g.donnees, 3, 0), "10");
  EXPECT_EQ(cellule(g.donnees, 3, 1), "-1");
  EXPECT_EQ(cellule(g.donnees, 3, 2), "20");
  EXPECT_EQ(cellule(g.donnees, 3, 4), "30");
  EXPECT_EQ(cellule(g.donnees, 3, 5), "-1");
  EXPECT_EQ(cellule(g.donnees, 3, 6), "");
  // "1.0" is not curve 1 here.
  EXPECT_EQ(cellule(g.donnees, 5, 0), "");
  // Line 6 (curve 2): q only, in columns 6 and 7.
  EXPECT_EQ(cellule(g.donnees, 6, 6), "33");
  EXPECT_EQ(cellule(g.donnees, 6, 7), "-4");
  EXPECT_EQ(cellule(g.donnees, 6, 0), "");
  EXPECT_EQ(cellule(g.donnees, 1, 0), "");  // a title line
  const std::vector<std::pair<int, int>> etiquettes = {{1, 968}, {3, 969}, {5, 970}, {7, 971}};
  EXPECT_EQ(g.etiquettes, etiquettes);
}

TEST(ResultatsDorima, WithoutCurve2TheIncrementChartKeepsSixColumnsAndThreeLabels) {
  const auto g = grapheIncrement(results::parseResultTable(kE01), 1);
  ASSERT_EQ(g.donnees.size(), 5u);
  EXPECT_EQ(g.donnees[0].size(), 6u);
  EXPECT_EQ(cellule(g.donnees, 3, 0), "1");
  EXPECT_EQ(cellule(g.donnees, 3, 1), "-9");
  const std::vector<std::pair<int, int>> etiquettes = {{1, 968}, {3, 969}, {5, 970}};
  EXPECT_EQ(g.etiquettes, etiquettes);
}

// A table not read, or a section it lacks: no curve, and so no label for a legend to name.
TEST(ResultatsDorima, AnIncrementChartWithoutRowsHasNoCurve) {
  for (const auto& [table, section] : {std::pair<std::string, size_t>{"", 0}, {kE01, 5}}) {
    const auto g = grapheIncrement(results::parseResultTable(table), section);
    EXPECT_EQ(g.donnees.colonnes(), 0u);
    EXPECT_TRUE(g.etiquettes.empty());
  }
}

TEST(ResultatsDorima, TheResultsChartCountsEachCurveFromRow1) {
  std::string e02 = "DORIMA\r\nTassements\r\n";
  for (int i = 1; i <= 3; ++i) e02 += "1 -" + std::to_string(i) + " " + std::to_string(10 * i) + "\r\n";
  for (int i = 1; i <= 5; ++i) e02 += "2 -" + std::to_string(i) + " " + std::to_string(i) + " 99\r\n";
  const auto g = grapheResultats(results::parseResultTable(e02), 0);
  // Ten lines: rows 0 to 11, five columns.
  ASSERT_EQ(g.donnees.size(), 12u);
  EXPECT_EQ(g.donnees[0].size(), 5u);
  EXPECT_EQ(cellule(g.donnees, 1, 0), "10");
  EXPECT_EQ(cellule(g.donnees, 3, 1), "-3");
  EXPECT_EQ(cellule(g.donnees, 4, 0), "");
  EXPECT_EQ(cellule(g.donnees, 5, 2), "5");
  EXPECT_EQ(cellule(g.donnees, 5, 3), "-5");
  EXPECT_EQ(cellule(g.donnees, 6, 2), "");
  EXPECT_EQ(cellule(g.donnees, 0, 0), "");
  EXPECT_EQ(cellule(g.donnees, 1, 4), "");
  const std::vector<std::pair<int, int>> etiquettes = {{1, 986}, {3, 987}};
  EXPECT_EQ(g.etiquettes, etiquettes);
}

// Its legend still names the two curves, not the chart's columns ("C1", "C3").
TEST(ResultatsDorima, AMissingSecondTableGivesAnEmptyChart) {
  const auto g = grapheResultats(results::ResultTable{}, 0);
  ASSERT_EQ(g.donnees.size(), 2u);
  for (size_t r = 0; r < g.donnees.lignes(); ++r)
    for (size_t c = 0; c < g.donnees.colonnes(); ++c) EXPECT_FALSE(g.donnees.at(r, c)) << r << "," << c;
  const std::vector<std::pair<int, int>> etiquettes = {{1, 986}, {3, 987}};
  EXPECT_EQ(g.etiquettes, etiquettes);
}

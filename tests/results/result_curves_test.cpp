#include <gtest/gtest.h>

#include "charts/services_graphe.h"
#include "results/module_numbers.h"
#include "results/result_curves.h"

using namespace gelva::results;
using Cell = std::optional<double>;
using Row = std::vector<Cell>;

namespace {
// Three curves; curve 1 again after curve 3, a row without coordinate and one short row.
const ResultTable kTable = parseResultTable(
    "Courbes\n"
    "Section 0\n"
    "1  0.0  10  11  12  13  14  15  16\n"
    "1  4.5  20  21  22  23  24  25  26\n"
    "1\n"
    "2  0.0  30  31  32  33  34  35  36\n"
    "3  1.0  40  41  42  43  44  45  46\n"
    "3  2.0  50  51\n"
    "1  9.0  99  99  99  99  99  99  99\n");
const std::vector<std::string> kNames = {"C1", "C2", "C3"};
const Cell e;  // an empty cell
}  // namespace

TEST(ResultCurves, LoadTheChosenCurvesIntoPairsOfColumns) {
  CurveArrays a = Charge_Colonnes_Resultats(kTable, 0, kNames, {"C1", "C3"}, kCalvorin);
  EXPECT_EQ(a.curveCount, 2u);
  // Each curve from row 0: two points each, five columns.
  const ChartTable& q1 = a.quantity(1);
  ASSERT_EQ(q1.size(), 2u);
  ASSERT_EQ(q1[0].size(), 5u);
  EXPECT_EQ(q1[0], (Row{10, 0, 40, 1, e}));
  EXPECT_EQ(q1[1], (Row{20, 4.5, 50, 2, e}));
  EXPECT_EQ(a.quantity(7)[0], (Row{16, 0, 46, 1, e}));
  // A field the row does not have gives no point.
  EXPECT_EQ(a.quantity(3)[1], (Row{22, 4.5, e, e, e}));
  EXPECT_EQ(a.quantity(2)[1], (Row{21, 4.5, 51, 2, e}));
}

TEST(ResultCurves, HoldOnlyTheRowsOfTheCurvesDrawnWithTheirGaps) {
  // Curve 2 among rows of curve 1, with a row that has no coordinate; then many rows of
  // curve 3, which is not drawn.
  std::string text = "T1\nT2\n2 0 5\n1 1 6\n2 2 7\n2\n2 4 9\n";
  for (int i = 0; i < 500; ++i) text += "3 " + std::to_string(i) + " 1\n";
  const ResultTable t = parseResultTable(text);
  const CurveArrays a = Charge_Colonnes_Resultats(t, 0, kNames, {"C2"}, kCalvorin);
  EXPECT_EQ(a.quantity(1), (ChartTable{{5, 0, e}, {e, e, e}, {7, 2, e}, {e, e, e}, {9, 4, e}}));
  // Rows of curve 2 after a row of curve 3 are not part of it.
  const CurveArrays after = Charge_Colonnes_Resultats(parseResultTable(text + "2 9 9\n"), 0, kNames, {"C2"}, kCalvorin);
  EXPECT_EQ(after.quantity(1), a.quantity(1));
  // A curve without a point still gives a row, empty.
  const CurveArrays none = Charge_Colonnes_Resultats(t, 0, {"C1", "C2", "C3", "C4"}, {"C4"}, kCalvorin);
  EXPECT_EQ(none.quantity(1), (ChartTable{{e, e, e}}));
}

TEST(ResultCurves, LoadCurveOneWhenNoneIsChosen) {
  CurveArrays a = Charge_Colonnes_Resultats(kTable, 0, kNames, {}, kCalvorin);
  EXPECT_EQ(a.curveCount, 1u);
  ASSERT_EQ(a.quantity(1)[0].size(), 3u);
  EXPECT_EQ(a.quantity(1)[1], (Row{20, 4.5, e}));
  // An unknown name keeps the previous curve.
  a = Charge_Colonnes_Resultats(kTable, 0, kNames, {"C2", "C9"}, kCalvorin);
  EXPECT_EQ(a.quantity(1)[0], (Row{30, 0, 30, 0, e}));
}

// Depths plot downwards, JORAVEN's from its reference level; CALVORIN and DORIMA read levels
// and SARTOVINE an abscissa along its beam, plotted as they are.
TEST(ResultCurves, PlotProfilesDownwardsFromTheReferenceLevel) {
  struct Case {
    int module;
    std::string reference;
    Cell vertical;
  } cases[] = {
      {kCalvorin, "", 4.5},   {kDorima, "", 4.5},     {kHaliko, "", -4.5},       {kSartovine, "", 4.5},
      {kOstrival, "", -4.5},  {kJoraven, "2", -2.5},  {kJoraven, " 2.0 ", -2.5}, {kJoraven, "", e},
      {kJoraven, "bas", e},
  };
  for (const auto& c : cases) {
    CurveArrays a = Charge_Colonnes_Resultats(kTable, 0, kNames, {"C1"}, c.module, c.reference);
    EXPECT_EQ(a.quantity(1)[1], (Row{20, c.vertical, e})) << c.module << " '" << c.reference << "'";
  }
}

// A field that is no number ("nan", "inf", "-inf", "******") draws nothing and counts in no
// extreme, where it once read as 0: a SARTOVINE table of values 10 to 30 with such rows draws
// only its numbers and gives them as its extremes.
TEST(ResultCurves, FieldsThatAreNoNumberDrawNothing) {
  const ResultTable t = parseResultTable(
      "Poutre\nEfforts\n"
      "1 0 10 1\n"
      "1 1 nan 2\n"
      "1 2 -inf 3\n"
      "1 3 30 inf\n"
      "1 nan 25 4\n"
      "1 5 ****** 5\n"
      "1 6 12 6\n");
  const CurveArrays a = Charge_Colonnes_Resultats(t, 0, {"Poutre"}, {}, kSartovine);
  // The row without abscissa gives no point either: a gap in every quantity.
  EXPECT_EQ(a.quantity(1), (ChartTable{{10, 0, e}, {e, e, e}, {e, e, e}, {30, 3, e}, {e, e, e}, {e, e, e}, {12, 6, e}}));
  EXPECT_EQ(a.quantity(2), (ChartTable{{1, 0, e}, {2, 1, e}, {3, 2, e}, {e, e, e}, {e, e, e}, {5, 5, e}, {6, 6, e}}));
  gelva::charts::ModeleGraphe g;
  g.setNombres(a.quantity(1));
  EXPECT_EQ(gelva::charts::Extremes_Donnees(g), (std::optional<std::pair<double, double>>{{10, 30}}));
  EXPECT_EQ(g.echelleTracee(gelva::charts::kAxeX).minimum, 10);
}

TEST(ResultCurves, LoadNothingFromAMissingSection) {
  CurveArrays a = Charge_Colonnes_Resultats(kTable, 1, kNames, {"C1", "C2"}, kHaliko);
  EXPECT_EQ(a.curveCount, 2u);
  for (int q = 1; q <= kQuantityCount; ++q) EXPECT_TRUE(a.quantity(q).empty());
}

TEST(ResultCurves, ReadTheTableThePathNames) {
  gelva::FileError err;
  CurveArrays a = Charge_Colonnes_Resultats(GELVA_FIXTURES "/results/efforts.A01", 1, {}, {}, kCalvorin, "", &err);
  EXPECT_FALSE(err);
  EXPECT_EQ(a.quantity(1)[0], (Row{99, 0, e}));
  a = Charge_Colonnes_Resultats(GELVA_FIXTURES "/results/absent.A01", 0, {}, {}, kCalvorin, "", &err);
  EXPECT_EQ(err.number, 53);
  EXPECT_TRUE(a.quantity(1).empty());
}

TEST(ResultCurves, ChooserChoiceDecidesWhatTheChartShows) {
  struct Case {
    int module;
    int choice;
    bool visible;
    std::optional<int> quantity;
  } cases[] = {
      {kCalvorin, 0, false, std::nullopt}, {kCalvorin, 1, true, 1},  {kCalvorin, 7, true, 7},
      {kCalvorin, -1, true, std::nullopt}, {kCalvorin, 8, true, std::nullopt},
      {kTarvelo, 0, true, std::nullopt},   {kTarvelo, 3, true, std::nullopt},
  };
  for (const auto& c : cases) {
    CurveDraw d = Trace_Courbe_Resultats(c.module, c.choice);
    EXPECT_EQ(d.visible, c.visible) << c.module << " " << c.choice;
    EXPECT_EQ(d.quantity, c.quantity) << c.module << " " << c.choice;
  }
}

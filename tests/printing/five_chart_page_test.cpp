#include "printing/five_chart_page.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::NamedPicture;
using testing::operationsStarting;
using testing::samplePageContext;

TEST(FiveChartPage, ExtremesOverOddColumnsSeededByTheFirstFilledCell) {
  struct Case {
    const char* what;
    GridTexts data;
    const char* largest;
    const char* smallest;
  };
  const Case cases[] = {
      {"odd columns only", {{"2", "9999"}, {"1500", "-9999"}, {"700", "0"}}, "1500", "2"},
      {"third column counts", {{"5", "x", "-3"}, {"6", "x", "12.5"}}, "12.5", "-3"},
      {"empty first cell", {{"", "1"}, {"4", "2"}, {"3", "3"}}, "4", "3"},
      {"first of equal extremes stays", {{"2.0"}, {"2"}, {"1"}}, "2.0", "1"},
      {"nothing", {{"", "5"}, {""}}, "", ""},
  };
  for (const auto& k : cases) {
    const auto e = chartExtremes(k.data);
    EXPECT_EQ(e.largest, k.largest) << k.what;
    EXPECT_EQ(e.smallest, k.smallest) << k.what;
  }
}

TEST(FiveChartPage, CalculationLineByModule) {
  const std::pair<int, const char*> cases[] = {
      {1, "Calcul CALVORIN - "}, {2, "Calcul DORIMA - "}, {3, "Calcul HALIKO - Pieu  3 - "},
      {4, "Calcul JORAVEN - Pieu  10 -  "}, {7, "Calcul TARVELO - "}, {8, "Calcul WINDAXEL - "}, {9, "Calcul OSTRIVAL - "}, {0, ""}};
  for (const auto& [module, line] : cases) EXPECT_EQ(calculationLine(module, module == 3 ? 3 : 10), line) << module;
}

// The extremes of charts whose window writes none, from their cells; a chart without a value
// has none, and no line is printed for it.
TEST(FiveChartPage, NumberFormOfTheMaxAndMinLines) {
  struct Case {
    GridTexts data;
    const char* max;  // nothing: no line
    const char* min;
  };
  const Case cases[] = {
      {{{"1500"}, {"2"}}, "Max = 1.50E+03", "Min = 2.00E+00"},
      {{{"12.5"}, {"3"}}, "Max = 12.5", "Min = 3.0"},
      {{{"0.0151"}, {"0.012"}}, "Max = 0.0151", "Min = 0.012"},  // significant digits kept, not 0.02
      {{{"0.005"}, {"0.001"}}, "Max = 5.00E-03", "Min = 1.00E-03"},
      {{{"2"}, {"-0.005"}}, "Max = 2.00E+00", "Min = -5.00E-03"},
      {{{"20"}, {"-500"}}, "Max = 20.0", "Min = -500.0"},
      {{{""}, {""}}, nullptr, nullptr},
  };
  for (const auto& k : cases) {
    FiveChartInputs in;
    in.extremes = ExtremesPlace::AtColumnEdge;
    in.cells[0].visible = true;
    extremesFromCells(in, {k.data});
    RecordingCanvas c;
    imprim_graph5(c, samplePageContext(9), in);
    const std::string t = c.text();
    if (!k.max) {
      EXPECT_EQ(t.find("Max = "), std::string::npos);
      EXPECT_EQ(t.find("Min = "), std::string::npos);
      continue;
    }
    EXPECT_NE(t.find(std::string("|") + k.max + "|"), std::string::npos) << k.max;
    EXPECT_NE(t.find(std::string("|") + k.min + "|"), std::string::npos) << k.min;
  }
}

// The results window's charts print the minimum and maximum its labels show, as they show
// them: the minimum above the maximum; the combination charts the maximum first.
TEST(FiveChartPage, ExtremesInTheOrderOfTheirPlace) {
  for (const auto place : {ExtremesPlace::IntoColumn, ExtremesPlace::AtColumnEdge}) {
    FiveChartInputs in;
    in.extremes = place;
    in.cells[0] = {"Qp", true, nullptr, ExtremesLabels{"0.0", "512.345"}};
    RecordingCanvas c;
    imprim_graph5(c, samplePageContext(8), in);
    const std::string t = c.text();
    const size_t min = t.find("|Min = 0.0|"), max = t.find("|Max = 512.345|");
    ASSERT_NE(min, std::string::npos);
    ASSERT_NE(max, std::string::npos);
    EXPECT_EQ(min < max, place == ExtremesPlace::IntoColumn);
  }
}

TEST(FiveChartPage, TwoVisibleChartsHalikoPileThreeAndComments) {
  NamedPicture chart4("MSChart4"), chart5("MSChart5");
  FiveChartInputs in;
  in.pile = 3;
  const char* captions[] = {"Tassement (mm)", "Effort normal", "Frottement négatif", "  Contrainte  ", "q"};
  for (size_t k = 0; k < 5; ++k) in.cells[k].caption = captions[k];
  in.cells[0] = {captions[0], true, &chart4, ExtremesLabels{"0.00E+00", "1.25E+01"}};
  in.cells[1] = {captions[1], true, &chart5, ExtremesLabels{"2.00E+00", "1.50E+03"}};
  auto ctx = samplePageContext(3);
  ctx.Titre_Projet = std::string(38, 'p') + "éàxyz";
  ctx.Commentaire1 = "  ";
  ctx.Commentaire2 = "Phase projet";
  ctx.Utilisateur2 = "Contrôle";
  RecordingCanvas c;
  imprim_graph5(c, ctx, in);
  expectDisplayList("five_chart_page.txt", c.text());
  const std::string t = c.text();
  EXPECT_EQ(operationsStarting(c, "picture MSChart").size(), 2u);
  EXPECT_NE(t.find("|Calcul HALIKO - Pieu  3 - |"), std::string::npos);
  EXPECT_NE(t.find("| Projet : " + std::string(38, 'p') + "éà - Étude 3|"), std::string::npos);
  EXPECT_NE(t.find("| - Phase projet|"), std::string::npos);
  EXPECT_NE(t.find("| Calcul effectué par : Bureau Études Sud - Contrôle|"), std::string::npos);
  // The two charts shown share the frame's width; the hidden ones take no column, no caption.
  EXPECT_EQ(t.find("Contrainte"), std::string::npos);
  EXPECT_EQ(c.documents(), 0);  // the caller ends the document
}

// TARVELO shows three charts, CALVORIN four by default: as many columns across the frame,
// none left empty.
TEST(FiveChartPage, HiddenChartsTakeNoColumn) {
  NamedPicture chart("MSChart4");
  FiveChartInputs in;
  for (size_t k = 0; k < 5; ++k) in.cells[k] = {k < 3 ? "q ELU" : "Aucune", k < 3, &chart, ExtremesLabels{"1.0", "1.0"}};
  RecordingCanvas c;
  imprim_graph5(c, samplePageContext(7), in);
  const std::string t = c.text();
  EXPECT_EQ(operationsStarting(c, "picture MSChart4").size(), 3u);
  EXPECT_EQ(t.find("Aucune"), std::string::npos);
  // Each picture under the caption band, the extremes about the size of the charts' labels.
  for (const std::string& op : operationsStarting(c, "picture MSChart4"))
    EXPECT_GT(testing::operationNumbers(op.substr(std::string("picture MSChart4").size()))[1], 0.1 * c.ScaleHeight()) << op;
  EXPECT_NE(t.find("Arial 7 - |Min = "), std::string::npos);
  // The third column ends on the frame's right edge.
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  const double third = 0.05 * W + 2 * 0.3 * W;
  EXPECT_NE(t.find("line " + recordedNumber(third) + " " + recordedNumber(0.05 * H) + " " +
                   recordedNumber(third + 0.3 * W) + " " + recordedNumber(0.05 * H)),
            std::string::npos)
      << t;
}

// A landscape page whose printable width is 27.7 cm.
class NarrowPage : public RecordingCanvas {
 public:
  double ScaleWidth() const override { return 27.7; }
};

TEST(FiveChartPage, CombinationChartsPageAtItsOwnPaperWidth) {
  NamedPicture charts[] = {NamedPicture("MSChart1"), NamedPicture("MSChart2"), NamedPicture("MSChart3"),
                           NamedPicture("MSChart4"), NamedPicture("MSChart5")};
  FiveChartInputs in;
  in.extremes = ExtremesPlace::AtColumnEdge;
  for (size_t k = 0; k < 5; ++k) in.cells[k] = {"  Moment  ", true, &charts[k], {}};
  std::array<GridTexts, 5> data;
  data[0] = {{"", "0"}, {"-12.5", "-1"}, {"-3", "-2"}};  // empty first cell, all negative
  data[1] = {{"1234567.5", "0"}, {"0.001", "-1"}};
  extremesFromCells(in, data);
  auto ctx = samplePageContext(9);
  ctx.Titre_Projet = std::string(45, 't');
  ctx.Commentaire1 = std::string(50, 'a');
  ctx.Commentaire2 = "bcdefghijkl";
  ctx.Utilisateur2 = "   ";
  NarrowPage c;
  imprim_graph5(c, ctx, in);
  const std::string t = c.text();
  auto has = [&t](const std::string& s) { return t.find(s) != std::string::npos; };
  EXPECT_TRUE(has("Arial 8 - |Calcul OSTRIVAL - |"));
  // No study title for 9, and no dash left before it.
  EXPECT_TRUE(has("Arial 11 - | Projet : " + std::string(40, 't') + "|"));
  EXPECT_TRUE(has("| Calcul effectué par : Bureau Études Sud|"));
  EXPECT_TRUE(has("Arial 8 - | - " + std::string(50, 'a') + " - bcde|"));  // 60 characters
  EXPECT_TRUE(has("Arial 9 b |Moment|"));
  // The values rounded, in one form for the row, at 1.01 of the column's left edge: a largest
  // value below 0.01 and one above 1000 make it the scientific form.
  const double L1 = 0.05 * 27.7, L2 = L1 + 0.18 * 27.7;
  EXPECT_TRUE(has("text " + recordedNumber(1.01 * L1) + " "));
  EXPECT_TRUE(has("|Max = -3.00E+00|")) << "the first filled cell seeds the extremes";
  EXPECT_TRUE(has("|Min = -1.25E+01|"));
  EXPECT_TRUE(has("text " + recordedNumber(1.01 * L2) + " "));
  EXPECT_TRUE(has("|Max = 1.23E+06|"));
  EXPECT_TRUE(has("|Min = 1.00E-03|"));
  // A chart without curves: its picture, and no extremes.
  EXPECT_EQ(operationsStarting(c, "picture MSChart").size(), 5u);
  EXPECT_FALSE(has("|Max = |"));
  EXPECT_FALSE(has("|Min = |"));
}

}  // namespace
}  // namespace gelva::printing

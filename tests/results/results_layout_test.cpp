/*
 * Checks the arithmetic that places the results window's controls from its size. Each test asks
 * for a layout as a map from control name to placement and compares positions with fractions of
 * the width and height, or with fixed offsets from them. Heights too small for an offset are
 * included, since the layout then takes the absolute difference instead of a negative number.
 */
#include <gtest/gtest.h>

#include "results/results_layout.h"

using namespace gelva::results;

namespace {
double left(const Placements& p, const char* name) { return p.at(name).left.value(); }
double top(const Placements& p, const char* name) { return p.at(name).top.value(); }
double width(const Placements& p, const char* name) { return p.at(name).width.value(); }
}  // namespace

TEST(ResultsLayout, TabControlFollowsTheOuterSizeAndNeverTurnsNegative) {
  // The width is 0.99 of the outer width and the height is the distance between the outer height
  // and 900: 8000 gives 7100, 900 gives 0, and 500 gives 400, not -400.
  const struct {
    double Ww, Hw, width, height;
  } cases[] = {{10000, 8000, 9900, 7100}, {20000, 900, 19800, 0}, {1000, 500, 990, 400}};
  for (const auto& c : cases) {
    const TabControlSize s = tabControlSize(c.Ww, c.Hw);
    EXPECT_DOUBLE_EQ(s.width, c.width);
    EXPECT_DOUBLE_EQ(s.height, c.height) << c.Hw;
  }
}

TEST(ResultsLayout, SecondTableDecidesTheTableChartSide) {
  // At width 10000 the chart starts at 4000 beside a second table and at 2000 without one. Its
  // width stays 5500 either way, so only its left edge moves.
  const struct {
    bool secondTable;
    double chartLeft;
  } cases[] = {{true, 4000}, {false, 2000}};
  for (const auto& c : cases) {
    const Placements p = tabLayout(2, 10000, 6000, c.secondTable);
    EXPECT_EQ(p.at("Grid2").visible, c.secondTable);
    EXPECT_DOUBLE_EQ(left(p, "MSChart9"), c.chartLeft);
    EXPECT_DOUBLE_EQ(width(p, "MSChart9"), 5500);
    // The hint follows the table's left even when the table is hidden.
    EXPECT_DOUBLE_EQ(left(p, "Label1"), 400);
    EXPECT_DOUBLE_EQ(top(p, "Command3"), 5400);
  }
}

TEST(ResultsLayout, QuantityChartsStandInFiveColumnsAtEverySize) {
  for (const double W : {10000.0, 18000.0}) {
    const double H = W / 2;
    const Placements p = tabLayout(6, W, H, false);
    // Matched by index with kQuantityColumns, so reordering that table breaks these checks. The
    // first column starts at 0.01, not 0, so the steps between columns are not all equal.
    const double lefts[] = {0.01, 0.2, 0.4, 0.6, 0.8};
    for (size_t i = 0; i < 5; ++i) {
      const QuantityColumn& c = kQuantityColumns[i];
      EXPECT_DOUBLE_EQ(left(p, c.chart), lefts[i] * W) << c.chart;
      EXPECT_DOUBLE_EQ(width(p, c.chart), 0.18 * W) << c.chart;
      EXPECT_DOUBLE_EQ(left(p, c.chooser), lefts[i] * W) << c.chooser;
      EXPECT_DOUBLE_EQ(top(p, c.chooser), 0.89 * H) << c.chooser;
      // Captions start a quarter of the chart's width in, and values 500 further. For the second
      // column at W = 10000 the chart spans 2000 to 3800, the caption starts at 2450 and the value
      // at 2950, which leaves the value 850 wide.
      EXPECT_DOUBLE_EQ(left(p, c.minCaption), (lefts[i] + 0.25 * 0.18) * W) << c.minCaption;
      EXPECT_DOUBLE_EQ(left(p, c.maxValue), (lefts[i] + 0.25 * 0.18) * W + 500) << c.maxValue;
      EXPECT_DOUBLE_EQ(top(p, c.maxValue), 0.87 * H) << c.maxValue;
      // Each value runs to the chart's right edge, so a long number shows whole.
      for (const char* value : {c.minValue, c.maxValue})
        EXPECT_DOUBLE_EQ(left(p, value) + width(p, value), left(p, c.chart) + width(p, c.chart)) << value;
    }
    // These controls are placed by fractions of a chart's width from a column's left edge. At W =
    // 10000, cw is 1800: Combo15 runs from 2000 to 3170, before Command9 at 3260 and Command11 at
    // 3620. Combo16 runs from 6450 to 7800, the right edge of the fourth chart.
    const double cw = 0.18 * W;
    EXPECT_DOUBLE_EQ(left(p, "Combo15"), 0.2 * W);
    EXPECT_DOUBLE_EQ(width(p, "Combo15"), 0.65 * cw);
    EXPECT_DOUBLE_EQ(left(p, "Command9"), 0.2 * W + 0.7 * cw);
    EXPECT_DOUBLE_EQ(left(p, "Command10"), 0.4 * W + 0.1 * cw);
    EXPECT_DOUBLE_EQ(left(p, "Command11"), 0.2 * W + 0.9 * cw);
    EXPECT_DOUBLE_EQ(left(p, "Combo16"), 0.6 * W + 0.25 * cw);
    EXPECT_DOUBLE_EQ(width(p, "Combo16"), 0.75 * cw);
    EXPECT_DOUBLE_EQ(top(p, "Combo16"), 0.94 * H);
  }
}

TEST(ResultsLayout, SketchFrameFollowsTheChartFrame) {
  // The sketch's top and height are compared with the chart's own placement rather than with
  // numbers, so the two must change together.
  const Placements p = tabLayout(3, 10000, 6000, false);
  EXPECT_DOUBLE_EQ(width(p, "Graphimprim"), 2900);
  EXPECT_DOUBLE_EQ(p.at("Graphimprim").height.value(), 5040);
  EXPECT_DOUBLE_EQ(top(p, "Frame2"), top(p, "Frame1"));
  EXPECT_DOUBLE_EQ(p.at("Frame2").height.value(), p.at("Frame1").height.value());
  EXPECT_DOUBLE_EQ(top(p, "Picture3"), top(p, "Graphimprim"));
  EXPECT_DOUBLE_EQ(p.at("Picture3").height.value(), p.at("Graphimprim").height.value());
  EXPECT_DOUBLE_EQ(left(p, "Picture3"), 5650);
  EXPECT_DOUBLE_EQ(width(p, "Picture3"), 3850);
}

TEST(ResultsLayout, NeverShownTabsPlaceNothing) {
  for (const int tab : {4, 5, 9, -1}) EXPECT_TRUE(tabLayout(tab, 10000, 6000, true).empty()) << tab;
  const Placements listing = tabLayout(1, 10000, 300, true);
  EXPECT_DOUBLE_EQ(listing.at("RichTextBox1").height.value(), 300);  // |300 - 600|
  EXPECT_DOUBLE_EQ(width(listing, "Grid1"), 9800);
}

TEST(ResultsLayout, BottomRowFollowsTheOuterSize) {
  // The second height, 600, is below the 795 offset and gives a top of 195; the first gives 7205.
  const struct {
    double Ww, Hw;
  } sizes[] = {{10000, 8000}, {15000, 600}};
  for (const auto& s : sizes) {
    const Placements p = bottomRowLayout(s.Ww, s.Hw);
    const struct {
      const char* name;
      double fraction;
    } lefts[] = {{"Command5", 0.02}, {"ProgressBar1", 0.24}, {"Command7", 0.5},
                 {"Command6", 0.68}, {"Text1", 0.74},        {"Command2", 0.85}};
    for (const auto& l : lefts) {
      EXPECT_DOUBLE_EQ(left(p, l.name), l.fraction * s.Ww) << l.name;
      EXPECT_DOUBLE_EQ(top(p, l.name), s.Hw > 795 ? s.Hw - 795 : 795 - s.Hw) << l.name;
    }
    // Level with the buttons: both centred on one line.
    EXPECT_DOUBLE_EQ(top(p, "Label2") + p.at("Label2").height.value() / 2, top(p, "Command7") + 255.0 / 2);
    // The heading between "<<" and ">>", clear of both.
    EXPECT_GT(left(p, "Label2"), left(p, "Command7") + 495) << s.Ww;
    EXPECT_LT(left(p, "Label2") + width(p, "Label2"), left(p, "Command6")) << s.Ww;
    EXPECT_EQ(p.at("ProgressBar1").visible, false);
  }
}

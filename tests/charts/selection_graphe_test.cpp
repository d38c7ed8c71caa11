/*
 * Replays mouse actions on a chart: run sends a list of steps to one EtatSelection, picks through
 * selectionne and presses through appui, then returns the final state with what the reactions
 * said. The order of the steps matters, because a press answers according to the kind and series
 * left by the picks before it.
 */
#include <gtest/gtest.h>

#include "charts/selection_graphe.h"

using namespace gelva::charts;

namespace {

struct Step {
  ElementTrouve pick;   // picked when `press` is false
  bool press = false;   // a mouse press instead
  bool right = false;
};

Step pick(ElementTrouve e) { return {e}; }
Step press(bool right) { return {{}, true, right}; }

struct Result {
  int16_t kind, series;
  bool current;  // a pick made the chart current
  std::string tooltip;
  ReactionAppui lastPress;
};

Result run(std::initializer_list<Step> steps) {
  ModeleGraphe g;
  // Point indexes count rows from 0 and series 1 reads the first two columns: point 0 gives 1.5
  // and 20, point 1 the texts "2.50" and "x".
  g.setDonnees({{1.5, 20.0, 3.0, 4.0}, {std::string("2.50"), std::string("x"), 6.0, 7.0}});
  EtatSelection etat;
  Result r{};
  for (const Step& s : steps) {
    if (s.press) {
      // Each press replaces the reaction of the one before, so the cases end with the press they
      // check.
      r.lastPress = appui(etat, s.right);
      continue;
    }
    const ReactionSelection sel = selectionne(etat, s.pick, g);
    // One pick that makes the chart current is enough for the whole run, while the tooltip is that
    // of the last pick.
    r.current = r.current || sel.devientCourant;
    r.tooltip = sel.infobulle;
  }
  r.kind = etat.element;
  r.series = etat.serie;
  return r;
}

const ElementTrouve kTitle{Element::Titre};
const ElementTrouve kLegend{Element::Legende};
const ElementTrouve kAxis{Element::Axe, kAxeY};
const ElementTrouve kChart{Element::Graphe};
const ElementTrouve kPlot{Element::Trace};
// The fields after the element are the axis, the series and the point; -1 means the curve as a
// whole.
const ElementTrouve kCurve3{Element::Serie, 0, 3, -1};

}  // namespace

TEST(ChartSelection, PicksKeepKindSeriesAndTooltip) {
  // A pick on the plot resets the kind to 0 but leaves the series, and a pick on a point leaves
  // both.
  struct Case {
    const char* name;
    std::initializer_list<Step> steps;
    int16_t kind, series;
    bool current;
    const char* tooltip;
  } cases[] = {
      {"chart", {pick(kChart)}, 1, 0, true, ""},
      {"title", {pick(kTitle)}, 2, 0, true, ""},
      {"legend", {pick(kLegend)}, 5, 0, true, ""},
      {"axis", {pick(kAxis)}, 6, 0, true, ""},
      {"curve", {pick(kCurve3)}, 7, 3, true, ""},
      {"plot after a curve keeps the series", {pick(kCurve3), pick(kPlot)}, 0, 3, true, ""},
      {"plot alone does not make the chart current", {pick(kPlot)}, 0, 0, false, ""},
      {"a point keeps the kind", {pick(kTitle), pick({Element::Point, 0, 1, 0})}, 2, 0, true, "X=  1.5 Y=  20"},
      {"texts as the table holds them", {pick({Element::Point, 0, 1, 1})}, 0, 0, false, "X=  2.50 Y=  x"},
      {"the legend afterwards empties the tooltip", {pick({Element::Point, 0, 3, 1}), pick(kLegend)}, 5, 0, true, ""},
  };
  for (const auto& c : cases) {
    const Result r = run(c.steps);
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.series, c.series) << c.name;
    EXPECT_EQ(r.current, c.current) << c.name;
    EXPECT_EQ(r.tooltip, c.tooltip) << c.name;
  }
}

TEST(ChartSelection, PressesCaptionAndOpenTheMenu) {
  // The menu depends on the kind: after a curve and then the plot, the series is still 3 but the
  // kind is 0, so a right press opens nothing.
  struct Case {
    const char* name;
    std::initializer_list<Step> steps;
    bool copyCaption, menu;
    std::optional<int> format;
    bool colourVisible;
    int colourEntry;
  } cases[] = {
      {"right press before any pick", {press(true)}, false, false, std::nullopt, false, 0},
      {"right press after the plot", {pick(kCurve3), pick(kPlot), press(true)}, false, false, std::nullopt, false, 0},
      {"left press with a kind", {pick(kCurve3), press(false)}, true, false, std::nullopt, false, 0},
      {"series, right press", {pick(kCurve3), press(true)}, true, true, 937, true, 939},
      {"chart, right press", {pick(kChart), press(true)}, true, true, 933, true, 938},
      {"title hides the colour", {pick(kTitle), press(true)}, true, true, 934, false, 0},
      {"legend hides the colour", {pick(kLegend), press(true)}, true, true, 935, false, 0},
      {"axis hides the colour", {pick(kAxis), press(true)}, true, true, 936, false, 0},
      {"a point offers what was picked before", {pick(kCurve3), pick({Element::Point, 0, 1, 0}), press(true)},
       true, true, 937, true, 939},
  };
  for (const auto& c : cases) {
    const ReactionAppui r = run(c.steps).lastPress;
    EXPECT_EQ(r.libelleCopier, c.copyCaption) << c.name;
    EXPECT_EQ(r.menu, c.menu) << c.name;
    EXPECT_EQ(r.libelleFormat, c.format) << c.name;
    // The colour entry is checked only for presses that open the menu.
    if (!c.menu) continue;
    ASSERT_TRUE(r.entreeCouleur) << c.name;
    EXPECT_EQ(r.entreeCouleur->visible, c.colourVisible) << c.name;
    EXPECT_EQ(r.entreeCouleur->entree, c.colourEntry) << c.name;
  }
}

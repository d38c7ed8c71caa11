#include "printing/complete_graph_page.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::operationsStarting;
using testing::samplePageContext;

TEST(CompleteGraphPage, IncrementNumberFromTheEndOfTheEntry) {
  const std::pair<const char*, int> cases[] = {
      {"Incrément x 7", 7}, {"Incrément 12", 12}, {"Incrément 100", 100}, {"7", 7}, {"Pas", 0}, {"", 0}};
  for (const auto& [entry, n] : cases) EXPECT_EQ(incrementNumber(entry), n) << entry;
}

TEST(CompleteGraphPage, ScaleRoundsToNiceBoundsWithItsOwnExponent) {
  struct Case {
    double smallest, largest;
    double vmin, vmax;
    int exponent;
  };
  const Case cases[] = {
      {0, 1234, 0, 2000, 3},
      {-10, 1234, -400, 2000, 3},         // the smallest raised to a fifth of the largest
      {0, 0.03, 0, 0.04, 1},              // 1 / 0.03 = 33.3 taken down to 25
      {5, 8, 0, 10, 0},                   // all positive: from 0
      {-8, -5, -10, 0, 0},                // all negative: up to 0
      {150000, 200000, 0, 200000, 5},
      {-5, 5, -5, 5, 0},                  // equal magnitudes share their exponent
      {-3000, 1, -5000, 1000, 3},         // the largest raised to a fifth of the smallest
  };
  for (const auto& k : cases) {
    const auto s = profileScale(k.smallest, k.largest);
    EXPECT_DOUBLE_EQ(s.vmin, k.vmin) << k.smallest << ".." << k.largest;
    EXPECT_DOUBLE_EQ(s.vmax, k.vmax) << k.smallest << ".." << k.largest;
    EXPECT_EQ(s.exponent, k.exponent) << k.smallest << ".." << k.largest;
    EXPECT_DOUBLE_EQ(s.range, k.vmax - k.vmin);
  }
}

// Two increments, depths 0 to 10 in column 2; column 3 from 0 to 1234, column 4 from -5 to 5,
// column 5 above 100000, column 6 with a missing value, column 7 going back up at point 4.
struct Store {
  charts::PointStore store;
  Store() {
    for (int n : {3, 7}) {
      for (int j = 1; j <= 5; ++j) {
        const float d = 2.5f * static_cast<float>(j - 1);
        store.set(n, 1, j, static_cast<float>(n));
        store.set(n, 2, j, d);
        store.set(n, 3, j, n == 3 ? 308.5f * static_cast<float>(j - 1) : 10.0f * static_cast<float>(j));
        store.set(n, 4, j, static_cast<float>(j) * 2.5f - 7.5f);
        store.set(n, 5, j, 150000.0f + 1000.0f * static_cast<float>(j));
        if (j != 3) store.set(n, 6, j, static_cast<float>(j));
        store.set(n, 7, j, static_cast<float>(j));
      }
      store.set(n, 2, 6, 1.0f);  // point 6 goes back up the page
      store.set(n, 7, 6, 6.0f);
    }
    store.Trace_Origine = 0;
    store.computeBounds(7);
  }
};

CompleteGraphInputs inputs(const charts::PointStore& store, std::array<int, 5> chosen) {
  CompleteGraphInputs in;
  in.store = &store;
  in.increments = {"Incrément  3", "Incrément  7"};
  const char* names[] = {"", "Effort", "Moment", "Pression", "Tassement", "Rotation"};
  for (size_t k = 0; k < 5; ++k) {
    in.profiles[k].chosen = chosen[k];
    in.profiles[k].caption = chosen[k] >= 0 && chosen[k] <= 5 ? names[chosen[k]] : "Autre";
  }
  in.Quadrillage = true;
  in.Courbes_couleurs = true;
  in.colours[3] = 0x0000FF;
  in.colours[7] = 0x00FF00;
  return in;
}

TEST(CompleteGraphPage, FiveProfilesMatchTheirDisplayList) {
  Store s;
  RecordingCanvas c;
  // Columns 3, 4 and 5; no quantity; column 10, past the store.
  imprim_graph_complet(c, samplePageContext(4), inputs(s.store, {1, 2, 3, 0, 8}));
  expectDisplayList("complete_graph_page.txt", c.text());
  const std::string t = c.text();
  EXPECT_NE(t.find("|(x1e3)|"), std::string::npos);
  EXPECT_NE(t.find("|(x1e0)|"), std::string::npos);  // not carried over from the first profile
  EXPECT_EQ(operationsStarting(c, "text").size() > 0, true);
  size_t none = 0;
  for (const auto& op : c.operations()) none += op.find("| --- Pas de courbe ---|") != std::string::npos;
  EXPECT_EQ(none, 2u);
  // Extremes from the values themselves, not from a seed of 100000.
  EXPECT_NE(t.find("|Min = 1.51E+05|"), std::string::npos);
  EXPECT_NE(t.find("|Max = 1.55E+05|"), std::string::npos);
  EXPECT_EQ(c.documents(), 1);
}

// The curve segments of a single profile: lines drawn 3 wide (colours on).
std::vector<std::string> curveSegments(const charts::PointStore& store, int chosen) {
  RecordingCanvas c;
  auto in = inputs(store, {chosen, 0, 0, 0, 0});
  in.increments = {"Incrément  3"};
  imprim_graph_complet(c, samplePageContext(1), in);
  auto lines = operationsStarting(c, "line ");
  std::erase_if(lines, [](const std::string& op) { return op.find(" w3 s0 c0000FF") == std::string::npos; });
  return lines;
}

TEST(CompleteGraphPage, MissingValuesAndRisingDepthsBreakTheCurve) {
  Store s;
  EXPECT_EQ(curveSegments(s.store, 1).size(), 4u + 1u);  // four segments and the legend sample
  EXPECT_EQ(curveSegments(s.store, 4).size(), 2u + 1u);  // no segment to or from point 3
  EXPECT_EQ(curveSegments(s.store, 5).size(), 4u + 1u);  // ends at point 5: point 6 is higher
  for (const auto& op : curveSegments(s.store, 4)) EXPECT_EQ(op.find("-9999"), std::string::npos) << op;
}

// The depth graduations read levels below the reference level, as on screen.
TEST(CompleteGraphPage, DepthLabelsAreLevelsBelowTheReference) {
  Store s;
  s.store.Trace_Origine = 2.5;
  RecordingCanvas c;
  imprim_graph_complet(c, samplePageContext(4), inputs(s.store, {1, 0, 0, 0, 0}));
  const std::string t = c.text();
  for (const char* level : {"|2.5|", "|1.5|", "|-7.5|"}) EXPECT_NE(t.find(level), std::string::npos) << level;
  EXPECT_EQ(t.find("|7.5|"), std::string::npos);
}

TEST(CompleteGraphPage, IncrementsOutsideTheStoreAreNotPlotted) {
  Store s;
  RecordingCanvas c;
  auto in = inputs(s.store, {1, 0, 0, 0, 0});
  in.increments = {"Incr -5", "Incrément  3"};
  imprim_graph_complet(c, samplePageContext(1), in);
  auto curve = operationsStarting(c, "line ");
  std::erase_if(curve, [](const std::string& op) { return op.find(" w3 ") == std::string::npos; });
  EXPECT_EQ(curve.size(), 4u + 2u);  // increment 3's four segments, two legend samples
  EXPECT_NE(c.text().find("|-5|"), std::string::npos);
}

}  // namespace
}  // namespace gelva::printing

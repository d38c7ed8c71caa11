/*
 * Draws the curve preview page on a recording canvas and checks the texts and lines it leaves
 * there. Fixture loads a point store and an ApercuCourbes, a test changes them, then page() runs
 * pageApercuCourbes and returns the canvas. The helpers turn the recorded strings into Op values
 * and pick them by position. They repeat the page's geometry, boxes 0.18 W wide from 0.05 W on, so
 * a change of layout has to be made in both places.
 */
#include "legacy/view3d/curve_preview.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::legacy {
namespace {

using printing::RecordingCanvas;
using testing::operationNumbers;
using testing::operationsStarting;
using testing::samplePageContext;

struct Op {
  double x = 0, y = 0;
  std::string rest;  // font and text for a text, pen for a line
  double x2 = 0, y2 = 0;
};

// The text sits between bars: "text 165 472 Arial 9 - |Pieu 1|" gives x 165, y 472 and rest "Pieu
// 1", pop_back() taking off the closing bar. Leading blanks stay, so expected labels are written "
// 5" and not "5".
std::vector<Op> textOps(const RecordingCanvas& c) {
  std::vector<Op> out;
  for (const std::string& t : operationsStarting(c, "text ")) {
    Op o;
    const std::vector<double> n = operationNumbers(t);
    if (n.size() >= 2) o.x = n[0], o.y = n[1];
    o.rest = t.substr(t.find('|') + 1);
    o.rest.pop_back();
    out.push_back(o);
  }
  return out;
}

// The pen is cut from " w" on, its leading space included, so comparisons have to start with that
// space, as in " w1 s0 c0000FF".
std::vector<Op> lineOps(const RecordingCanvas& c) {
  std::vector<Op> out;
  for (const std::string& t : operationsStarting(c, "line ")) {
    Op o;
    const std::vector<double> n = operationNumbers(t);
    if (n.size() >= 4) o.x = n[0], o.y = n[1], o.x2 = n[2], o.y2 = n[3];
    o.rest = t.substr(t.find(" w"));
    out.push_back(o);
  }
  return out;
}

// Five quantities in columns 3 to 7, `points` points at positions 0, 1, 2 ... on curve 1.
struct Fixture {
  charts::PointStore store;
  ApercuCourbes apercu;
  printing::PageContext ctx = samplePageContext(1);

  // Column 2 holds the positions. The bounds are computed before values() fills anything, so a
  // test that writes its own positions has to call computeBounds() again with its highest curve
  // number.
  explicit Fixture(int points = 9) {
    for (int p = 1; p <= points; ++p) store.set(1, 2, p, static_cast<float>(p - 1));
    store.computeBounds(1);
    apercu.store = &store;
    apercu.texteSansQuantite = "Pas de courbe";
    for (int j = 0; j < 5; ++j) apercu.profils[static_cast<size_t>(j)] = {j + 1, "Grandeur " + std::to_string(j + 1)};
    apercu.courbes = {"Incrément - 1"};
  }
  // Profile j (1 to 5) takes these values on curve 1, from point 1 on.
  void values(int j, std::vector<float> v, int curve = 1) {
    for (size_t p = 0; p < v.size(); ++p) store.set(curve, j + 2, static_cast<int>(p) + 1, v[p]);
  }
  RecordingCanvas page() {
    RecordingCanvas c;
    c.setOrientation(printing::Orientation::Landscape);
    pageApercuCourbes(c, ctx, apercu);
    return c;
  }
};

// The value labels of profile j, left to right as drawn: those on the row just under the box titles.
std::vector<std::string> valueLabels(const RecordingCanvas& c, int j) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  // Profile 3 spans 0.41 W to 0.59 W; the right edge is excluded below, so a text on a shared edge
  // belongs to one box.
  const double left = 0.05 * W + 0.18 * W * (j - 1), right = left + 0.18 * W;
  const double y = 0.1 * H + 0.001 * static_cast<int>(0.75 * H);
  std::vector<std::string> out;
  for (const Op& o : textOps(c))
    if (std::abs(o.y - y) < 1e-3 && o.x >= left && o.x < right) out.push_back(o.rest);
  return out;
}

// Takes the column at any height, so legend numbers below the boxes are found here too: the legend
// starts at 0.235 W, inside profile 2's column (0.23 W to 0.41 W).
std::vector<std::string> textsIn(const RecordingCanvas& c, int j) {
  const double W = c.ScaleWidth();
  const double left = 0.05 * W + 0.18 * W * (j - 1), right = left + 0.18 * W;
  std::vector<std::string> out;
  for (const Op& o : textOps(c))
    if (o.x >= left && o.x < right) out.push_back(o.rest);
  return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(CurvePreview, EachProfileFindsItsBoundsTicksAndPowerOfTen) {
  Fixture f;
  f.values(1, {12, 100, 347});
  f.values(2, {-40, 0, 250});
  f.values(3, {-120, 7800});
  f.values(4, {0.0001f, 0.0032f});
  f.values(5, {5, 5, 5});
  const RecordingCanvas c = f.page();
  struct Case {
    int profile;
    std::vector<std::string> labels;
    std::string power;
  };
  // Positive values get six even ticks from 0: 347 is rounded up to 500, hence 0 to 5 at 1e2.
  // Mixed signs get three ticks per side, so 0 appears twice: -40 and 250 give bounds -50 and 250,
  // read as -.5, -.25, 0 and 0, 1.25, 2.5.
  const Case cases[] = {
      {1, {" 0", " 1", " 2", " 3", " 4", " 5"}, "(x1e2)"},
      {2, {"-.5", "-.25", " 0", " 0", " 1.25", " 2.5"}, "(x1e2)"},
      {3, {"-2", "-1", " 0", " 0", " 5", " 10"}, "(x1e3)"},
      {4, {" 0", " .08", " .16", " .24", " .32", " .4"}, "(x1e-2)"},
      {5, {" 0", " 1", " 2", " 3", " 4", " 5"}, "(x1e0)"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(valueLabels(c, k.profile), k.labels) << k.profile;
    EXPECT_TRUE(has(textsIn(c, k.profile), k.power)) << k.profile;
  }
  EXPECT_TRUE(has(textsIn(c, 1), "Max = 3.47E+02"));
  EXPECT_TRUE(has(textsIn(c, 1), "Min = 1.20E+01"));
  EXPECT_TRUE(has(textsIn(c, 3), "Min = -1.20E+02"));
}

TEST(CurvePreview, PositionsAreGraduatedFromTheSmallestByWholeSteps) {
  Fixture f;  // positions 0 to 8: a step of 1, nine graduations
  f.ctx.Module_Courant = 6;
  // Levels are read as origin minus position: 10 - 0 = 10 at the first graduation, 10 - 8 = 2 at
  // the last, so "1." would be a tenth one.
  f.store.Trace_Origine = 10;
  f.values(1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  const RecordingCanvas c = f.page();
  const auto texts = textsIn(c, 1);
  for (const char* level : {"10.", "9.", "8.", "7.", "6.", "5.", "4.", "3.", "2."}) EXPECT_TRUE(has(texts, level)) << level;
  EXPECT_FALSE(has(texts, "1."));
  EXPECT_TRUE(has(texts, "Abscisse x(m)"));
  EXPECT_FALSE(has(texts, "Cote z(m)"));
}

TEST(CurvePreview, CurvesEndWhereThePositionFallsBackAndSkipMissingValues) {
  // Curve 1 falls back at its fifth point; curve 2 lacks its third value.
  Fixture f(0);
  const float back[] = {0, 1, 2, 3, 1, 4};
  for (int p = 1; p <= 6; ++p) {
    f.store.set(1, 2, p, back[p - 1]);
    f.store.set(1, 3, p, 10.0f * p);
    f.store.set(2, 2, p, static_cast<float>(p - 1));
    f.store.set(2, 3, p, p == 3 ? charts::Marque_Sans_Valeur : 5.0f * p);
  }
  f.store.computeBounds(2);
  f.apercu.courbes = {"Incrément - 1", "Incrément - 2"};
  f.apercu.Courbes_couleurs = true;
  f.apercu.couleurs[1] = 0x0000FF;
  f.apercu.couleurs[2] = 0x00FF00;
  const RecordingCanvas c = f.page();
  size_t red = 0, green = 0;
  const double W = c.ScaleWidth();
  for (const Op& o : lineOps(c)) {
    if (o.x > 0.23 * W && o.y > 0.85 * c.ScaleHeight()) continue;  // the legend's samples
    if (o.rest == " w1 s0 c0000FF") ++red;
    if (o.rest == " w1 s0 c00FF00") ++green;
  }
  // The sixth position, 4, is beyond the fourth's 3, yet the curve does not resume after the fall
  // from 3 to 1.
  EXPECT_EQ(red, 3u);    // points 1 to 4
  EXPECT_EQ(green, 3u);  // 1-2, 4-5, 5-6: nothing to or from the missing third value
}

TEST(CurvePreview, EntriesNameTheirCurveAndTheLegendStopsAtFifty) {
  struct Entry {
    const char* text;
    int curve;
  };
  const Entry entries[] = {{"Incrément - 100", 100}, {" 7", 7}, {"07", 7}, {"Incrément - 150", 150}};
  for (const Entry& e : entries) {
    // Curve 1 is left without points, so the maximum 9 (3 × 3) can come from the named curve
    // alone, which shows that the number was read from the entry's text.
    Fixture f(0);
    for (int p = 1; p <= 3; ++p) {
      f.store.set(e.curve, 2, p, static_cast<float>(p));
      f.store.set(e.curve, 3, p, static_cast<float>(p * p));
    }
    f.store.computeBounds(e.curve);
    f.apercu.courbes = {e.text};
    const RecordingCanvas c = f.page();
    EXPECT_TRUE(has(textsIn(c, 1), "Max = 9.00E+00")) << e.text;
    EXPECT_TRUE(has(textsIn(c, 2), std::to_string(e.curve)) || has(textsIn(c, 3), std::to_string(e.curve))) << e.text;
  }

  Fixture f(4);
  f.apercu.courbes.clear();
  for (int n = 1; n <= 60; ++n) {
    for (int p = 1; p <= 4; ++p) {
      f.store.set(n, 2, p, static_cast<float>(p - 1));
      f.store.set(n, 3, p, static_cast<float>(n + p));
    }
    f.apercu.courbes.push_back("Incrément - " + std::to_string(n));
  }
  f.store.computeBounds(60);
  f.apercu.Courbes_Mono = true;
  // The expected pen below, " w1 s1 c000080", comes from this entry.
  f.apercu.styles[3] = {0, 1, 4};
  const RecordingCanvas c = f.page();
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  std::vector<Op> legend;
  for (const Op& o : textOps(c))
    if (o.y >= 0.855 * H - 1e-9 && o.x >= 0.235 * W - 1e-9 && o.rest.find_first_not_of("0123456789") == std::string::npos)
      legend.push_back(o);
  // Stops the test on a wrong count, since entries up to index 50 are read next. A row holds 17
  // numbers: index 17 opens the second row, 34 the third, and 50 = 34 + 16 ends it.
  ASSERT_EQ(legend.size(), 51u);  // entries 0 to 50, once
  EXPECT_EQ(legend[16].rest, "17");
  EXPECT_NEAR(legend[17].x, 0.235 * W, 1e-3);
  EXPECT_NEAR(legend[17].y, 0.88 * H, 1e-3);
  EXPECT_NEAR(legend[50].y, 0.905 * H, 1e-3);
  EXPECT_EQ(legend[50].rest, "51");
  // Sixty curves drawn: three segments each, curve 3 dashed in its palette colour.
  size_t dashedRed = 0;
  for (const Op& o : lineOps(c))
    if (o.rest == " w1 s1 c000080") ++dashedRed;
  EXPECT_GE(dashedRed, 3u);
}

TEST(CurvePreview, NoUsableDataShowsNoCurveAndNoLegend) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> change;
  };
  const Case cases[] = {
      {"empty curve list", [](Fixture& f) { f.apercu.courbes.clear(); }},
      {"all values 0", [](Fixture& f) { f.values(1, {0, 0, 0}); f.values(2, {0}); }},
      {"no quantity chosen", [](Fixture& f) { for (auto& p : f.apercu.profils) p = {0, "Pas de courbe"}; }},
      {"no position range", [](Fixture& f) { f.values(1, {1, 2}); f.store.Trace_Etendue_X = 0; }},
  };
  for (const Case& k : cases) {
    Fixture f;
    k.change(f);
    const RecordingCanvas c = f.page();
    const auto texts = textOps(c);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const Op& o) { return o.rest == " --- Pas de courbe ---"; }), 5)
        << k.what;
    EXPECT_TRUE(has(textsIn(c, 1), "Grandeur 1") || has(textsIn(c, 1), "Pas de courbe")) << k.what;
    // Exact comparison tells the legend's "1" from an axis label, which reads " 1".
    for (const Op& o : texts) EXPECT_NE(o.rest, "1") << k.what << ": no legend";
  }
}

TEST(CurvePreview, EqualBoundsTakeTheirOwnPowerOfTen) {
  Fixture f;
  f.values(1, {12, 347});   // power 2
  f.values(2, {-30, 30});   // bounds -50 and 50: power 1, not the previous profile's
  const RecordingCanvas c = f.page();
  EXPECT_TRUE(has(textsIn(c, 2), "(x1e1)"));
  // At the power of profile 1 these bounds would read -.5 to .5; divided by 10 they read -5 to 5.
  EXPECT_EQ(valueLabels(c, 2), (std::vector<std::string>{"-5", "-2.5", " 0", " 0", " 2.5", " 5"}));
}

TEST(CurvePreview, HeadingNamesTheModuleAndThePile) {
  struct Case {
    int module, haliko, joraven;
    std::string prefix;
  };
  // The expected pile number is ten minus the tab index: 10 - 3 = 7 and 10 - 9 = 1. Module 9 has
  // no heading and gives an empty prefix.
  const Case cases[] = {{3, 3, 0, "Calcul HALIKO - Pieu  7 - "}, {4, 0, 9, "Calcul JORAVEN - Pieu  1 -  "},
                        {1, 0, 0, "Calcul CALVORIN - "},          {9, 0, 0, ""}};
  for (const Case& k : cases) EXPECT_EQ(prefixeModule(k.module, k.haliko, k.joraven), k.prefix);

  Fixture f;
  f.ctx.Module_Courant = 3;
  f.apercu.ongletHaliko = 3;
  // The blanks around the path have to be gone in the heading; date and time come from the sample
  // context, not the clock, so the whole text can be compared.
  f.ctx.Chemin_Projet = " /p/pont.gvx ";
  f.ctx.Utilisateur2 = " ";
  f.ctx.Commentaire2 = "";
  const RecordingCanvas c = f.page();
  std::vector<std::string> all;
  for (const Op& o : textOps(c)) all.push_back(o.rest);
  EXPECT_TRUE(has(all, "Calcul HALIKO - Pieu  7 - "));
  EXPECT_TRUE(has(all, "Fichier : /p/pont.gvx - Date : 12/12/2026 - Heure : 17:45:00"));
  EXPECT_TRUE(has(all, "Bureau Études Sud"));
  EXPECT_TRUE(has(all, "Étude 3"));
  EXPECT_TRUE(has(all, " - Culée C0"));
}

}  // namespace
}  // namespace gelva::legacy

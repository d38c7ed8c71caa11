/*
 * Turns table lines into load and displacement points, rounds the bounds of each axis, and scales
 * the points into a frame as segments and labels. The checks take the bounds first, before and
 * after rounding, then the trace made from them, then the reading of the table. The trace depends
 * on the bounds, so a range of zero or less leaves a frame without a curve.
 */
#include "legacy/curves/trace_charges_deplacements.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gelva::legacy;

namespace {

std::vector<LigneChargeDeplacement> points(const std::vector<std::pair<std::string, std::string>>& valeurs) {
  std::vector<LigneChargeDeplacement> p;
  for (const auto& [c, d] : valeurs) p.push_back({c, d, ""});
  return p;
}

// Bounds of one axis from its values, the other axis spread.
Bornes bornesDe(const std::vector<std::string>& valeurs) {
  // The values under test go in as displacements, against loads 0, 10, 20 and so on that play no
  // part in the result.
  std::vector<std::pair<std::string, std::string>> v;
  for (size_t k = 0; k < valeurs.size(); ++k) v.push_back({std::to_string(k * 10), valeurs[k]});
  return courbeChargesDeplacements(points(v)).deplacement;
}

TEST(LoadDisplacementBounds, RoundedBoundsOfOneAxis) {
  const struct {
    std::vector<std::string> valeurs;
    double bas, haut;
  } cas[] = {
      {{"0", "0.004", "0.009", "0.0123"}, 0, 0.02},
      {{"0", "0.3"}, 0, 0.4},
      {{"0", "0.095"}, 0, 0.1},
      {{"-100", "-30"}, -200, 40},
      {{"-30", "850"}, -200, 1000},
      {{"0.5", "0.6"}, 0.5, 1},
      // The lower bound never passes the smallest value: the curve starts inside the frame.
      {{"3", "8"}, 2.5, 10},
      {{"0.3", "0.6"}, 0.25, 1},
      {{"120", "130"}, 100, 200},
  };
  for (const auto& c : cas) {
    const Bornes b = bornesDe(c.valeurs);
    EXPECT_DOUBLE_EQ(b.bas, c.bas) << c.valeurs.front() << " to " << c.valeurs.back();
    EXPECT_DOUBLE_EQ(b.haut, c.haut) << c.valeurs.front() << " to " << c.valeurs.back();
    // The range has to be that of the rounded bounds, 7.5 for 3 to 8, because the trace makes its
    // scale by dividing by it.
    EXPECT_DOUBLE_EQ(b.etendue, c.haut - c.bas);
  }
}

TEST(LoadDisplacementBounds, WorkedCurveAndSinglePoint) {
  auto c = courbeChargesDeplacements(points({{"0", "0"}, {"120", "0.004"}, {"450", "0.009"}, {"850", "0.0123"}}));
  EXPECT_EQ(c.charge, (Bornes{0, 1000, 1000}));
  EXPECT_DOUBLE_EQ(c.deplacement.haut, 0.02);
  EXPECT_DOUBLE_EQ(c.deplacement.bas, 0);

  // A lone load of 100 ends at 100 to 200 after rounding, whereas the displacement 0.01 stays at
  // 0.009 to 0.01; with no second point there is no segment.
  c = courbeChargesDeplacements(points({{"100", "0.01"}}));
  EXPECT_EQ(c.charge, (Bornes{100, 200, 100}));
  EXPECT_DOUBLE_EQ(c.deplacement.bas, 0.009);
  EXPECT_DOUBLE_EQ(c.deplacement.haut, 0.01);
  EXPECT_TRUE(traceChargesDeplacements(c, 8000, 6000).segments.empty());
}

TEST(LoadDisplacementBounds, ExtentsBeforeRounding) {
  // The second argument caps the lower bound: values that are all above it leave it in place, so
  // 2000000 and 3000000 still give 1000000.
  EXPECT_EQ(etendueValeurs({2000000, 3000000}, 1000000, -100000).bas, 1000000);
  EXPECT_EQ(etendueValeurs({200000, 300000}, 100000, -100000).bas, 100000);
  // A single value gets its other bound at 0.9 of itself: 100 gives 90 to 100, and -50 gives -50
  // to -45.
  const Bornes un = etendueValeurs({100}, 1000000, -100000);
  EXPECT_DOUBLE_EQ(un.bas, 90);
  EXPECT_DOUBLE_EQ(un.etendue, 10);
  EXPECT_DOUBLE_EQ(etendueValeurs({-50}, 1000000, -100000).haut, -45);
  // No point: both ranges negative, nothing is rounded and only the frame is drawn.
  const auto vide = courbeChargesDeplacements({});
  EXPECT_LT(vide.charge.etendue, 0);
  EXPECT_LT(vide.deplacement.etendue, 0);
  const auto t = traceChargesDeplacements(vide, 8000, 6000);
  EXPECT_TRUE(t.segments.empty());
  // The frame starts at 0.025 of each side and takes 0.95 of the width and 0.85 of the height.
  EXPECT_EQ(t.Shape1, (Place{200, 150, 7600, 5100}));
}

TEST(LoadDisplacementTrace, ZeroRangeDrawsTheFrameOnly) {
  // Every load 0: the range stays 0, no scale can be made.
  const auto c = courbeChargesDeplacements(points({{"0", "0.001"}, {"0", "0.002"}}));
  EXPECT_EQ(c.charge.etendue, 0);
  const auto t = traceChargesDeplacements(c, 8000, 6000);
  EXPECT_TRUE(t.segments.empty());
  EXPECT_TRUE(t.etiquettes.empty());
  // The buttons get their places even when no curve can be scaled.
  EXPECT_EQ(t.Command1, (Place{4800, 5400, 1600, 375}));
  EXPECT_EQ(t.Command2, (Place{1600, 5400, 1600, 375}));
}

TEST(LoadDisplacementTrace, PolylineAndLabels) {
  auto p = points({{"0", "0"}, {"500", "0.01"}, {"850", "0.0123"}});
  p[0].etiquette = "Q0";
  p[1].etiquette = "Qc";
  p[2].etiquette = "  ";
  const auto c = courbeChargesDeplacements(p);
  ASSERT_EQ(c.charge, (Bornes{0, 1000, 1000}));
  ASSERT_DOUBLE_EQ(c.deplacement.haut, 0.02);
  const auto t = traceChargesDeplacements(c, 8000, 6000);
  // Frame (200, 150) 7600 x 5100: kx = 6840 / 1000, ky = 4590 / 0.02, lower bounds 0.1 H down.
  ASSERT_EQ(t.segments.size(), 2u);
  // Displacements grow down the frame: 0.01 lies 229500 x 0.01 = 2295 below the start at 660.
  EXPECT_DOUBLE_EQ(t.segments[0].x1, 200);
  EXPECT_DOUBLE_EQ(t.segments[0].y1, 150 + 510);
  EXPECT_DOUBLE_EQ(t.segments[0].x2, 200 + 3420);
  EXPECT_NEAR(t.segments[0].y2, 660 + 2295, 1e-9);
  EXPECT_NEAR(t.segments[1].x2, 200 + 6.84 * 850, 1e-9);
  EXPECT_NEAR(t.segments[1].y2, 660 + 229500 * 0.0123, 1e-9);
  // The first point's label never prints; a blank label prints nothing.
  ASSERT_EQ(t.etiquettes.size(), 1u);
  EXPECT_EQ(t.etiquettes[0].texte, "Qc");
  // A label sits at the middle of the segment that ends at its point, here (200 + 3620) / 2 =
  // 1910; the first point ends no segment, hence has no place for one.
  EXPECT_DOUBLE_EQ(t.etiquettes[0].x, (200 + 3620) / 2.0);
  EXPECT_NEAR(t.etiquettes[0].y, (660 + 2955) / 2.0, 1e-9);
}

// A value beyond the doubles in the table ("1e999" reads as infinite) sets no bound and has no
// segment drawn to or from it; the other points keep the worked curve's scale.
TEST(LoadDisplacementTrace, InfiniteValuesAreLeftOutOfTheCurve) {
  // The infinite value is tried once as a load and once as a displacement, each time in the middle
  // point, so both segments are lost.
  for (const auto& infini : {std::pair<std::string, std::string>{"1e999", "0.01"}, {"500", "-1e999"}}) {
    const auto c = courbeChargesDeplacements(points({{"0", "0"}, infini, {"850", "0.0123"}}));
    EXPECT_EQ(c.charge, (Bornes{0, 1000, 1000})) << infini.first;
    EXPECT_DOUBLE_EQ(c.deplacement.haut, 0.02) << infini.first;
    const auto t = traceChargesDeplacements(c, 8000, 6000);
    EXPECT_TRUE(t.segments.empty()) << "both segments touch the infinite point";
  }
  // With no finite value at all, the bounds must still be finite numbers.
  const auto seul = courbeChargesDeplacements(points({{"1e999", "1e999"}}));
  EXPECT_TRUE(std::isfinite(seul.charge.haut) && std::isfinite(seul.deplacement.etendue));
}

TEST(LoadDisplacementTrace, LabelSizeFollowsTheSmallerSide) {
  const struct {
    double sw, sh;
    // One point of type for 1000 units of the smaller side, and still 1 for a side of 900.
    int taille;
  } cas[] = {{8000, 6000, 6}, {8000, 9000, 8}, {900, 5000, 1}, {6000, 6000, 6}};
  const auto c = courbeChargesDeplacements(points({{"0", "0"}, {"10", "1"}}));
  for (const auto& k : cas) EXPECT_EQ(traceChargesDeplacements(c, k.sw, k.sh).taillePolice, k.taille) << k.sw << "x" << k.sh;
}

TEST(LoadDisplacementTable, LabelsAndFields) {
  const struct {
    const char* ligne;
    const char* charge;
    const char* deplacement;
    const char* etiquette;
  } cas[] = {
      {"100 0.002 \"Qc\"", "100", "0.002", "Qc"},
      {"  100\t0.002\t\"Q c\"  ", "100", "0.002", "Q c"},  // blanks inside the quotes kept
      {"100 0.002 Qc", "100", "0.002", "Qc"},              // no quotes: nothing cut
      {"100 0.002 \"Qc", "100", "0.002", "\"Qc"},          // an unclosed quote is part of it
      {"100 0.002 \"\"", "100", "0.002", ""},
      {"100 0.002", "100", "0.002", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cas) {
    // The first two lines are headings and give no point; the line under test is the third.
    const auto p = pointsChargeDeplacement({"h", "h", c.ligne});
    ASSERT_EQ(p.size(), 1u) << c.ligne;
    EXPECT_EQ(p[0].charge, c.charge) << c.ligne;
    EXPECT_EQ(p[0].deplacement, c.deplacement) << c.ligne;
    EXPECT_EQ(p[0].etiquette, c.etiquette) << c.ligne;
  }
  // A table that stops at its headings, or before the second one, has no point.
  EXPECT_TRUE(pointsChargeDeplacement({"h", "h"}).empty());
  EXPECT_TRUE(pointsChargeDeplacement({"h"}).empty());
}

}  // namespace

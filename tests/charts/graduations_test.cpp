#include <gtest/gtest.h>

#include "charts/echelle_auto.h"
#include "charts/graduations.h"

using namespace gelva::charts;

namespace {

using Labels = std::vector<std::string>;

Echelle manual(double min, double max, int divisions) { return Echelle{false, min, max, divisions, 1}; }

}  // namespace

TEST(AxisTicks, RoundStepsNotBelowTheAskedOne) {
  const struct {
    double raw, step;
  } cases[] = {{0.3, 0.5}, {1, 1}, {1.0000000001, 1}, {0.2000000001, 0.2}, {2.2, 5}, {7, 10}, {86.667, 100},
               {3.6e-5, 5e-5}, {2500, 5000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(pasRond(c.raw), c.step) << c.raw;
  EXPECT_DOUBLE_EQ(pasSuivant(0.1), 0.2);
  EXPECT_DOUBLE_EQ(pasSuivant(0.2), 0.5);
  EXPECT_DOUBLE_EQ(pasSuivant(500), 1000);
}

// Ticks at round steps inside the scale, written plainly with the decimals of the step (one
// count of decimals for the whole axis), in scientific form only beyond a legible range, and as
// the axis's number format says when it has one.
TEST(AxisTicks, RoundTicksWrittenPlainlyWithinALegibleRange) {
  Axe withFormat;
  withFormat.format = "0.00";
  const struct Case {
    const char* name;
    Echelle scale;
    Axe axis;
    Labels labels;
  } cases[] = {
      {"a third of 260 is no step", manual(0, 260, 3), {}, {"0", "100", "200"}},
      {"pinned at 0, the maximum kept", manual(0, 900, 5), {}, {"0", "200", "400", "600", "800"}},
      {"moduli from 1000 to 2800", echelleAutomatique(1000, 2800), {}, {"1000", "1500", "2000", "2500", "3000"}},
      {"small values keep their digits", echelleAutomatique(0, 0.0151), {}, {"0.000", "0.005", "0.010", "0.015", "0.020"}},
      {"both signs", manual(-0.3, 0.3, 3), {}, {"-0.2", "0.0", "0.2"}},
      {"millions", manual(0, 5e6, 5), {}, {"0", "1E+06", "2E+06", "3E+06", "4E+06", "5E+06"}},
      {"half millions", manual(0, 2e6, 4), {}, {"0", "5E+05", "1E+06", "1.5E+06", "2E+06"}},
      {"hundred-thousandths", manual(0, 5e-5, 5), {}, {"0", "1E-05", "2E-05", "3E-05", "4E-05", "5E-05"}},
      {"a format of the user's", manual(0, 1, 2), withFormat, {"0.00", "0.50", "1.00"}},
      {"a scale without extent", manual(5, 5, 5), {}, {"5"}},
  };
  for (const Case& c : cases) {
    const Graduations g = graduationsAxe(c.axis, c.scale, 1000, true);
    EXPECT_EQ(g.textes, c.labels) << c.name;
    ASSERT_EQ(g.valeurs.size(), g.textes.size()) << c.name;
  }
}

// A short axis takes a longer round step rather than labels on top of each other; stacked
// labels need only their height.
TEST(AxisTicks, LabelsStandApartOnAShortAxis) {
  const Echelle scale = manual(0, 3000, 6);
  EXPECT_EQ(graduationsAxe({}, scale, 60, true).textes, (Labels{"0", "2000"}));
  EXPECT_EQ(graduationsAxe({}, scale, 60, false).textes, (Labels{"0", "1000", "2000", "3000"}));
  EXPECT_EQ(graduationsAxe({}, scale, 1000, true).textes, (Labels{"0", "500", "1000", "1500", "2000", "2500", "3000"}));
  // However short, an axis with a tick keeps one.
  EXPECT_EQ(graduationsAxe({}, manual(3, 7, 5), 5, true).textes.size(), 1u);
}

TEST(AxisTicks, MinorTicksBetweenTheMajorOnes) {
  Echelle scale = manual(0, 1, 5);
  EXPECT_TRUE(graduationsAxe({}, scale, 1000, true).mineures.empty());
  scale.divisionsSecondaires = 2;
  const Graduations g = graduationsAxe({}, scale, 1000, true);
  ASSERT_EQ(g.mineures.size(), 5u);
  EXPECT_DOUBLE_EQ(g.mineures.front(), 0.1);
  EXPECT_DOUBLE_EQ(g.mineures.back(), 0.9);
}

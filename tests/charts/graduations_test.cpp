#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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

// A typed scale never hangs the layout: tick counts are known before any tick is made, a scale
// whose extent doubles cannot tell apart at its magnitude is drawn as one value, and the ticks
// always increase.
TEST(AxisTicks, AnyTypedScaleEndsWithFewIncreasingTicks) {
  const struct {
    const char* name;
    Echelle scale;
    size_t ticks;  // 0: any number
  } cases[] = {
      {"beyond the whole doubles", manual(20000000000000000.0, 20000000000000008.0, 4), 1},
      {"a unit at 1e15 in 1000 divisions", manual(1e15, 1e15 + 1, 1000), 1},
      {"two divisions at 2^53", manual(9007199254740992.0, 9007199254740996.0, 2), 1},
      {"a millionth at a million", manual(1e6, 1e6 + 1e-6, 5), 0},
      {"all of the doubles", manual(-1e308, 1e308, 5), 1},
      {"near the smallest doubles", manual(1e-300, 2e-300, 5), 0},
      {"the most divisions typed", manual(0, 1, 32767), 0},
      {"bounds the wrong way", manual(1, 0, 5), 1},
      // Products of a step of 5e-12 round to the doubles around 250, coarser than the scale.
      {"a short scale at 250 in 17920 divisions", manual(250, 250.00000000050932, 17920), 0},
      {"a short scale below -250", manual(-250.00000000050932, -250, 17920), 0},
  };
  for (const auto& c : cases) {
    for (double length : {0.0, 50.0, 5000.0}) {
      const Graduations g = graduationsAxe({}, c.scale, length, true);
      EXPECT_LE(g.valeurs.size(), 201u) << c.name;
      EXPECT_EQ(g.valeurs.size(), g.textes.size()) << c.name;
      if (c.ticks) {
        EXPECT_EQ(g.valeurs.size(), c.ticks) << c.name;
      }
      // A typed scale holds its ticks, however few doubles lie between its bounds.
      if (aUneEtendue(c.scale) && !g.valeurs.empty()) {
        EXPECT_GE(g.valeurs.front(), c.scale.minimum) << c.name;
        EXPECT_LE(g.valeurs.back(), c.scale.maximum) << c.name;
      }
      EXPECT_TRUE(std::is_sorted(g.valeurs.begin(), g.valeurs.end(), std::less_equal<>())) << c.name;
      EXPECT_TRUE(std::adjacent_find(g.valeurs.begin(), g.valeurs.end()) == g.valeurs.end()) << c.name;
    }
  }
}

// An automatic axis, and one pinned to 0 from it, ends on a round tick at or beyond its data
// however short it is drawn; its drawn scale names the divisions of the step it draws.
TEST(AxisTicks, AnAxisFromTheDataEndsOnATick) {
  const Echelle automatic = echelleAutomatique(1e7, 1.4e7);
  const Echelle pinned = echelleDepuisZero(automatic);
  const struct {
    const char* name;
    Echelle scale;
    double length;
    Labels labels;
  } cases[] = {
      {"pinned, short", pinned, 150, {"0", "5E+06", "1E+07", "1.5E+07"}},
      {"pinned, long", pinned, 2000, {}},
      {"automatic, short", automatic, 60, {}},
      {"a flat curve at 250", echelleDepuisZero(echelleAutomatique(250, 250)), 90, {}},
  };
  for (const auto& c : cases) {
    const Graduations g = graduationsAxe({}, c.scale, c.length, true);
    ASSERT_GE(g.valeurs.size(), 2u) << c.name;
    EXPECT_EQ(g.echelle.minimum, g.valeurs.front()) << c.name;
    EXPECT_EQ(g.echelle.maximum, g.valeurs.back()) << c.name;
    EXPECT_GE(g.echelle.maximum, c.scale.maximum) << c.name;
    EXPECT_LE(g.echelle.minimum, c.scale.minimum) << c.name;
    EXPECT_DOUBLE_EQ((g.echelle.maximum - g.echelle.minimum) / g.echelle.divisionsPrincipales, g.pas) << c.name;
    if (!c.labels.empty()) {
      EXPECT_EQ(g.textes, c.labels) << c.name;
    }
  }
  // A typed scale keeps the bounds it was given.
  const Graduations typed = graduationsAxe({}, manual(0, 1.4e7, 14), 120, true);
  EXPECT_EQ(typed.echelle.maximum, 1.4e7);
}

// Data at the ends of the number range: an automatic scale holds them, whatever their span, and
// its axis is drawn out to ticks at or beyond them, labelled with the values they stand for,
// not a lone "0". Values closer together than a step of doubles can tell, or too small for one,
// take a scale of the shortest extent around them.
TEST(AxisTicks, AnAutomaticScaleHoldsDataOfAnySpan) {
  const struct {
    const char* name;
    double low, high;
    Labels labels;  // at 300 pixels; none: not checked
  } cases[] = {
      {"a column from 1E-300 to 1.1E-299", 1e-300, 1.1e-299, {"0", "2E-300", "4E-300", "6E-300", "8E-300", "1E-299", "1.2E-299"}},
      {"a constant -1E-300", -1e-300, -1e-300, {"-1.5E-300", "-1E-300", "-5E-301"}},
      {"a few units in the last place", 4.76792279187066e-4, 4.7679227918987274e-4, {}},
      {"the smallest double", 5e-324, 5e-324, {}},
      {"near the largest drawn", -9.7e298, 9.9e298, {}},
      {"a span of two units in the last place at 1E+298", 1e298, std::nextafter(std::nextafter(1e298, 2e298), 2e298), {}},
  };
  for (const auto& c : cases) {
    const Echelle scale = echelleAutomatique(c.low, c.high);
    EXPECT_LE(scale.minimum, c.low) << c.name;
    EXPECT_GE(scale.maximum, c.high) << c.name;
    for (double length : {0.0, 1.0, 300.0, 4000.0}) {
      const Graduations g = graduationsAxe({}, scale, length, true);
      if (g.valeurs.size() < 2) continue;  // a span doubles cannot tell: one value drawn
      EXPECT_LE(g.echelle.minimum, scale.minimum) << c.name << " at " << length;
      EXPECT_GE(g.echelle.maximum, scale.maximum) << c.name << " at " << length;
      EXPECT_EQ(g.valeurs.front(), g.echelle.minimum) << c.name << " at " << length;
      EXPECT_EQ(g.valeurs.back(), g.echelle.maximum) << c.name << " at " << length;
    }
    if (!c.labels.empty()) {
      EXPECT_EQ(graduationsAxe({}, scale, 300, true).textes, c.labels) << c.name;
    }
  }
}

// A span of a few units in the last place (the fuzz input) once had four ticks all written
// "4.767923E-04", one over the other on paper: its labels tell their ticks apart, and where
// their length leaves no room for them all, fewer are written, never two on each other.
TEST(AxisTicks, LabelsAreDistinctAndStandApart) {
  Axe deuxDecimales;
  deuxDecimales.format = "0.00";
  const struct {
    const char* name;
    Axe axis;
    Echelle scale;
  } cases[] = {
      {"a few units in the last place", {}, echelleAutomatique(4.76792279187066e-4, 4.7679227918987274e-4)},
      {"the same, two decimals asked", deuxDecimales, echelleAutomatique(4.76792279187066e-4, 4.7679227918987274e-4)},
      {"a million and five in fifths", {}, manual(1e6, 1e6 + 5, 5)},
      {"a span of 1E-09 around 1", {}, echelleAutomatique(1, 1 + 1e-9)},
  };
  for (const auto& c : cases)
    for (const bool horizontal : {true, false})
      for (const double length : {60.0, 110.0, 151.0, 300.0, 800.0, 2000.0}) {
        const Graduations g = graduationsAxe(c.axis, c.scale, length, horizontal);
        const std::string at = std::string(c.name) + (horizontal ? " along X at " : " along Y at ") +
                               std::to_string(length);
        std::vector<std::string> written;
        double end = -HUGE_VAL;
        const double extent = g.echelle.maximum - g.echelle.minimum;
        for (size_t i = 0; i < g.valeurs.size(); ++i) {
          if (g.textes[i].empty()) continue;
          EXPECT_EQ(std::count(written.begin(), written.end(), g.textes[i]), 0) << at << ": " << g.textes[i];
          written.push_back(g.textes[i]);
          // Centred on its tick: its half, and half the gap kept between labels, either side.
          const double centre = (g.valeurs[i] - g.echelle.minimum) / extent * length;
          const double half = horizontal ? (largeurEtiquette(g.textes[i]) + 6) / 2 : (pixelsPolice(7) * 1.25 + 2) / 2;
          EXPECT_GE(centre - half, end - 1e-9) << at << ": " << g.textes[i];
          end = centre + half;
        }
        EXPECT_GE(written.size(), 1u) << at;
      }
}

// The screen and a page draw the same scale at different lengths: the shorter leaves ticks out,
// but the ticks both draw read alike (the form follows the scale, never the length).
TEST(AxisTicks, ScreenAndPageWriteATickAlike) {
  for (const Echelle& scale : {echelleAutomatique(-9.3e-5, 9.3e-5), echelleAutomatique(0, 0.0151),
                               echelleAutomatique(120, 980000), manual(-0.3, 0.3, 6)}) {
    const Graduations screen = graduationsAxe({}, scale, 290, true), page = graduationsAxe({}, scale, 110, true);
    for (size_t i = 0; i < page.valeurs.size(); ++i) {
      const auto at = std::find(screen.valeurs.begin(), screen.valeurs.end(), page.valeurs[i]);
      if (at != screen.valeurs.end()) {
        EXPECT_EQ(screen.textes[static_cast<size_t>(at - screen.valeurs.begin())], page.textes[i]);
      }
    }
  }
  const Echelle rotations = echelleAutomatique(-9.3e-5, 9.3e-5);
  EXPECT_EQ(graduationsAxe({}, rotations, 400, true).textes, (Labels{"-1E-04", "-5E-05", "0", "5E-05", "1E-04"}));
  EXPECT_EQ(graduationsAxe({}, rotations, 110, true).textes, (Labels{"-1E-04", "0", "1E-04"}));
}

// A number format of the user's never writes two ticks alike: where its decimals would, the
// labels take the fewest more that tell the ticks apart, all alike on screen and on a page.
TEST(AxisTicks, AFormatNeverWritesTwoTicksAlike) {
  const struct {
    const char* name;
    const char* format;
    Echelle scale;
    Labels labels;
  } cases[] = {
      {"levels from -2 to -1 in fifths, no decimal", "0", manual(-2, -1, 5), {"-2.0", "-1.8", "-1.6", "-1.4", "-1.2", "-1.0"}},
      {"hundredths of a unit, one decimal", "0.0", manual(0, 0.04, 4), {"0.00", "0.01", "0.02", "0.03", "0.04"}},
      {"scientific, no decimal", "0e00", manual(1000, 1600, 3), {"1.0e03", "1.2e03", "1.4e03", "1.6e03"}},
      {"enough decimals already", "0.00", manual(0, 1, 2), {"0.00", "0.50", "1.00"}},
      {"whole steps, no decimal", "0", manual(0, 1000, 5), {"0", "200", "400", "600", "800", "1000"}},
  };
  for (const auto& c : cases) {
    Axe axis;
    axis.format = c.format;
    EXPECT_EQ(graduationsAxe(axis, c.scale, 1000, false).textes, c.labels) << c.name;
    // A short axis takes a longer step, and writes its ticks with the same decimals.
    auto decimals = [](const std::string& t) {
      const size_t point = t.find('.');
      if (point == std::string::npos) return size_t{0};
      return std::min(t.size(), t.find_first_not_of("0123456789", point + 1)) - point - 1;
    };
    for (const std::string& t : graduationsAxe(axis, c.scale, 40, false).textes)
      EXPECT_EQ(decimals(t), decimals(c.labels.front())) << c.name << ": " << t;
  }
}

// Divisions the user typed are drawn as typed, from the minimum by their step, and kept in the
// drawn scale (the formatting dialog shows them again); a short axis labels every second,
// fifth ... one of them. A scale whose divisions nobody typed keeps its round ticks.
TEST(AxisTicks, TypedDivisionsAreDrawnAsTyped) {
  auto typed = [](double min, double max, int divisions) {
    Echelle e = manual(min, max, divisions);
    e.divisionsTapees = true;
    return e;
  };
  const struct {
    const char* name;
    Echelle scale;
    double length;
    Labels labels;
  } cases[] = {
      {"five divisions of 4E-10", typed(-1e-9, 1e-9, 5), 1000, {"-1E-09", "-6E-10", "-2E-10", "2E-10", "6E-10", "1E-09"}},
      {"a minimum off the multiples", typed(3, 23, 4), 1000, {"3", "8", "13", "18", "23"}},
      {"thirds of a hundred", typed(0, 100, 3), 1000, {"0", "33", "67", "100"}},
      {"a round step stays round", typed(0, 3000, 6), 1000, {"0", "500", "1000", "1500", "2000", "2500", "3000"}},
      {"a short axis labels every second one", typed(0, 2.1, 7), 80, {"0.0", "0.6", "1.2", "1.8"}},
      {"untyped: round ticks inside", manual(3, 23, 4), 1000, {"5", "10", "15", "20"}},
  };
  for (const auto& c : cases) {
    const Graduations g = graduationsAxe({}, c.scale, c.length, true);
    EXPECT_EQ(g.textes, c.labels) << c.name;
    EXPECT_EQ(g.echelle.divisionsPrincipales, c.scale.divisionsPrincipales) << c.name;
    EXPECT_EQ(g.echelle.minimum, c.scale.minimum) << c.name;
    EXPECT_EQ(g.echelle.maximum, c.scale.maximum) << c.name;
    EXPECT_TRUE(std::is_sorted(g.valeurs.begin(), g.valeurs.end(), std::less_equal<>())) << c.name;
  }
  // However many divisions are typed, an axis draws a bounded number of distinct ticks.
  for (int divisions : {32767, 17920}) {
    const Graduations g = graduationsAxe({}, typed(250, 250.00000000050932, divisions), 300, true);
    EXPECT_LE(g.valeurs.size(), 200u) << divisions;
    EXPECT_TRUE(std::adjacent_find(g.valeurs.begin(), g.valeurs.end()) == g.valeurs.end()) << divisions;
  }
}

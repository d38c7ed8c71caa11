/*
 * Fills input grids with cell texts, calls one of the Voir_ functions on them and reads the
 * GrapheSaisie it returns: either a table of curve points or a refusal. The grids keep an empty
 * heading row 0, so the layers start at grid row 1. Table cells hold a text, a number or nothing,
 * and the helpers keep these three apart, because some curves are written as formatted texts and
 * others as doubles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/number_forms.h"
#include "charts/graphes_saisie.h"

using namespace gelva::charts;

namespace {

// Grid rows from 0 (row 0: headings); each row lists its columns from 0.
Grille grid(std::vector<std::vector<std::string>> rows) { return Grille{std::move(rows)}; }

// A HALIKO Grid1 row: name in column 1, E in 4, qs in 5, KFR in 6.
std::vector<std::string> layer(const std::string& name, const std::string& e, const std::string& qs,
                               const std::string& kfr) {
  // The blanks in columns 0, 2 and 3 only hold places, so that E, qs and KFR land at indexes 4, 5
  // and 6.
  return {"", name, "", "", e, qs, kfr};
}

// Puts the heading row in front of the layers, so pile({}) is a grid with headings and no layer.
// The section and the perimeter stay unset, which leaves the diameter as the one source of B
// unless a test adds them.
SaisieHaliko pile(std::vector<std::vector<std::string>> layers, std::string diameter = "0.5") {
  SaisieHaliko h;
  layers.insert(layers.begin(), std::vector<std::string>{});
  h.grid1 = grid(std::move(layers));
  h.diametre = std::move(diameter);
  return h;
}

std::string text(const GrapheSaisie& g, int r, int c) {
  const Cellule& cell = g.table[static_cast<size_t>(r)][static_cast<size_t>(c)];
  if (const auto* t = std::get_if<std::string>(&cell)) return *t;
  if (const auto* v = std::get_if<double>(&cell)) return "=" + gelva::CStr(*v);
  return "<none>";
}

// std::get throws when the cell holds a text or nothing, so this checks the stored type as well as
// the value.
double number(const GrapheSaisie& g, int r, int c) {
  return std::get<double>(g.table[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

}  // namespace

// The figures come from the last layer: B = 0.5 and E = 10000 give a slope of 11 x 10000 / 0.5 =
// 220000, and half of 1000 over it is 0.00227. The first layer, with E = 5000 and KFR 2, would
// give 0.0104.
TEST(InputGridCharts, TipLawWrittenTexts) {
  SaisieHaliko h = pile({layer("Argile", "5000", "40", "2"), layer("Sable", "10000", "60", "1")});
  h.text7 = "1000";
  const GrapheSaisie g = Voir_Donnees_Controle(h);
  ASSERT_FALSE(g.refus);
  EXPECT_TRUE(g.recharge);
  EXPECT_EQ(g.legende, 997);
  EXPECT_EQ(g.titre.entree, 998);
  EXPECT_EQ(g.titreX.suite, "y (m)");
  EXPECT_EQ(g.titreY.entree, 999);
  ASSERT_EQ(g.table.size(), 5u);
  // The last abscissa, .02726, is twice .01363: the curve runs flat at 1000 between the two. The
  // empty fifth row ends it.
  const char* expected[5][2] = {{"=0", "=0"}, {".00227", "500."}, {".01363", "1000."},
                                {".02726", "1000."}, {"<none>", "<none>"}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(text(g, r, c), expected[r][c]) << r << "," << c;
  EXPECT_EQ(text(g, 1, 2), "<none>");
}

TEST(InputGridCharts, TipLawSoilAndGeometry) {
  // KFR picks the factor on E / B: 1 gives 11, 2 gives 4.8, and -0.5 takes 11 with option7 or 4.8
  // with option8. Without a positive diameter, B is that of the disc of equal area: 0.2 gives
  // sqrt(0.8 / pi), about 0.505.
  struct Case {
    const char* name;
    std::string kfr, diameter, area, perimeter;
    bool fine, granular;
    std::optional<double> x1;  // none: refused
    int refusal = 0;           // message; 0 with no x1: "Pas de Données"
  } cases[] = {
      {"granular", "2", "0.5", "", "", false, false, 500 / (4.8 * 10000 / 0.5)},
      {"Monnet with fine soils", "-0.5", "0.5", "", "", true, false, 500 / (11 * 10000 / 0.5)},
      {"Monnet with granular soils", "-0.5", "0.5", "", "", false, true, 500 / (4.8 * 10000 / 0.5)},
      {"area when no diameter", "1", "0", "0.2", "1.6", false, false, 500 / (11 * 10000 / std::sqrt(0.8 / kPi))},
      {"area when the diameter is negative", "1", "-1", "0.2", "1.6", false, false,
       500 / (11 * 10000 / std::sqrt(0.8 / kPi))},
      {"no usable geometry", "1", "0", "0.2", "", false, false, std::nullopt, 39},
      {"Monnet with no soil option", "-0.5", "0.5", "", "", false, false, std::nullopt},
      {"law code 0", "0", "0.5", "", "", true, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SaisieHaliko h = pile({layer("Sable", "10000", "60", c.kfr)}, c.diameter);
    h.section = c.area;
    h.perimetre = c.perimeter;
    h.option7 = c.fine;
    h.option8 = c.granular;
    h.text7 = "1000";
    const GrapheSaisie g = Voir_Donnees_Controle(h);
    if (!c.x1) {
      ASSERT_TRUE(g.refus) << c.name;
      EXPECT_EQ(g.refus->message, c.refusal) << c.name;
      // Refusal 39 is an error that leaves the window open; the other refusals here carry their
      // own text and message 0.
      if (c.refusal == 39) {
        EXPECT_EQ(g.refus->titre, RefusGraphe::Titre::Erreur);
        EXPECT_FALSE(g.refus->fermeFenetre);
      } else {
        EXPECT_EQ(g.refus->texte, "Pas de Données") << c.name;
      }
      continue;
    }
    ASSERT_FALSE(g.refus) << c.name;
    // The cell holds five decimals, so it may differ from the exact value by half a unit of the
    // fifth, 5e-6.
    EXPECT_NEAR(gelva::Val(text(g, 1, 0)), *c.x1, 5e-6) << c.name;
  }
  // A zero modulus gives no infinite point.
  SaisieHaliko zero = pile({layer("Sable", "0", "60", "1")});
  zero.text7 = "1000";
  EXPECT_TRUE(Voir_Donnees_Controle(zero).refus);
  EXPECT_TRUE(Voir_Donnees_Controle(pile({})).refus);
}

TEST(InputGridCharts, FrictionLaws) {
  SaisieHaliko h = pile({layer("Argile", "5000", "40", "2"), layer("Limon", "3000", "30", "0"),
                         layer("Marne", "9000", "80", "-0.5"), layer("Craie", "0", "50", "1")},
                        "0.5");
  const GrapheSaisie g = Voir_Frottement(h);
  ASSERT_FALSE(g.refus);
  EXPECT_FALSE(g.recharge);
  EXPECT_EQ(g.legende, 1003);
  EXPECT_EQ(g.titreY.suite, "Tau(y) (kPa)");
  // Each layer has its own pair of columns, even when it draws no curve: four pairs and one more
  // column make 9.
  ASSERT_EQ(g.table.size(), 13u);
  ASSERT_EQ(g.table[0].size(), 9u);
  // Frank-Zhao, granular: kt = 0.8 E / B = 8000.
  EXPECT_EQ(text(g, 1, 0), "0.0025");
  // Half of qs, 20, is reached at 20 / 8000 = 0.0025. The other half takes 0.0125 more, a slope
  // five times lower, hence 40 at 0.0150.
  EXPECT_EQ(text(g, 1, 1), "20.0000");
  EXPECT_EQ(text(g, 2, 0), "0.0150");
  EXPECT_EQ(text(g, 2, 1), "40.0000");
  // The flat end, at twice 0.0150, is repeated down to row 11, the row where the longer Monnet
  // curve ends.
  for (int r = 3; r <= 11; ++r) {
    EXPECT_EQ(text(g, r, 0), ".03") << r;
    EXPECT_EQ(text(g, r, 1), "40.") << r;
  }
  // Law code 0 and a zero modulus: no curve.
  for (int r = 0; r <= 12; ++r)
    for (int c : {2, 3, 6, 7}) EXPECT_EQ(text(g, r, c), "<none>") << r << "," << c;
  // Monnet: G = 6000, ys = 80 x 0.5 / 12000; a parabola to qs at ys, then flat.
  const double ys = 80 * 0.5 / 12000;
  EXPECT_DOUBLE_EQ(number(g, 0, 4), 0);
  // Row r up to 10 lies at r / 10 of ys. At half of ys the parabola gives 80 x (1 - 0.25) = 60.
  EXPECT_DOUBLE_EQ(number(g, 5, 4), ys / 2);
  EXPECT_DOUBLE_EQ(number(g, 5, 5), 60);
  EXPECT_DOUBLE_EQ(number(g, 10, 5), 80);
  EXPECT_DOUBLE_EQ(number(g, 11, 4), 2 * ys);
  EXPECT_DOUBLE_EQ(number(g, 11, 5), 80);
  EXPECT_EQ(text(g, 12, 4), "<none>");

  // Without a positive diameter the perimeter gives B.
  SaisieHaliko p = pile({layer("Argile", "5000", "40", "2")}, "-1");
  p.section = "0.2";
  p.perimetre = "1.6";
  // B = 1.6 / pi is about 0.509, so kt is near 7854 and 20 / kt is written 0.0025.
  const double kt = 0.8 * 5000 / (1.6 / kPi);
  EXPECT_EQ(text(Voir_Frottement(p), 1, 0), gelva::Format(20 / kt, "0.0000"));

  const GrapheSaisie none = Voir_Frottement(pile({}));
  ASSERT_TRUE(none.refus);
  EXPECT_EQ(none.refus->texte, "Pas de Données");
  EXPECT_TRUE(none.refus->fermeFenetre);
  const GrapheSaisie noGeometry = Voir_Frottement(pile({layer("A", "1", "1", "1")}, ""));
  ASSERT_TRUE(noGeometry.refus);
  EXPECT_EQ(noGeometry.refus->message, 39);
  EXPECT_EQ(noGeometry.refus->titre, RefusGraphe::Titre::Erreur);
}

TEST(InputGridCharts, SettlementAndMobilisationGrids) {
  SaisieHaliko h;
  h.nbCouches = 4;
  // Five data rows for four layers: the grid has one level more than there are layers, and the
  // table adds the empty row 0.
  h.grid5 = grid({{}, {"", "0", "0.01"}, {"", "2", "0.02"}, {"", "", ""}, {"", "6", "0.005"}, {"", "8", "0"}});
  const GrapheSaisie five = Voir_Donnees_Grille5(h);
  ASSERT_EQ(five.table.size(), 6u);
  EXPECT_EQ(text(five, 0, 0), "<none>");
  // The table swaps the columns: grid column 2 becomes the abscissa and column 1 the ordinate.
  EXPECT_EQ(text(five, 2, 0), "0.02");
  EXPECT_EQ(text(five, 2, 1), "2");
  EXPECT_EQ(text(five, 3, 0), "");  // a blank row: no point
  EXPECT_EQ(text(five, 5, 1), "8");

  struct Case {
    const char* name;
    std::vector<int> filled;  // rows of Grid3 holding a point
    std::vector<std::string> xs;
    double endX;
  } cases[] = {
      {"one row", {1}, {"0.001"}, 0.002},
      {"two rows", {1, 2}, {"0.001", "0.002"}, 0.004},
      {"rows 1, 2 and 4", {1, 2, 4}, {"0.001", "0.002", "0.004"}, 0.008},
      {"none", {}, {}, 0},
  };
  for (const auto& c : cases) {
    SaisieHaliko m;
    // Rows left unfilled have no cells at all, so reading a column of them without a size check
    // would run past their end.
    m.grid3.cellules.resize(11);
    for (int r : c.filled) m.grid3.cellules[static_cast<size_t>(r)] = {"", "0.00" + std::to_string(r), "1" + std::to_string(r)};
    const GrapheSaisie g = Voir_Donnees_Grille3(m, 3);
    EXPECT_EQ(g.titre.entree, 994);
    EXPECT_EQ(g.titre.suite, "3");
    const size_t n = c.filled.size();
    // Three rows surround the points: the origin, a closing point at twice the last abscissa and
    // an empty row. With no point, the closing one falls on 0.
    ASSERT_EQ(g.table.size(), n + 3) << c.name;
    EXPECT_DOUBLE_EQ(number(g, 0, 0), 0) << c.name;
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(text(g, static_cast<int>(i + 1), 0), c.xs[i]) << c.name;
    EXPECT_NEAR(number(g, static_cast<int>(n + 1), 0), c.endX, 1e-12) << c.name;
    EXPECT_EQ(text(g, static_cast<int>(n + 2), 0), "<none>") << c.name;
  }
}

TEST(InputGridCharts, Dorima) {
  SaisieDorima d;
  d.nbCouches = 3;
  d.q1 = "10";
  d.coteReference = "-2.5";
  d.xq = 0.5f;
  d.grid1 = grid({{}, {"", "", "-3"}, {"", "", "-5"}, {"", "", "-9"}});
  d.grid2 = grid({{}, {"", "", "20"}, {"", "", "40"}, {"", "", "abc"}});
  const GrapheSaisie g = Voir_Donnees_Dorima(d);
  EXPECT_FALSE(g.recharge);
  EXPECT_EQ(g.legende, 1001);
  EXPECT_TRUE(g.remplir);
  ASSERT_EQ(g.table.size(), 5u);
  // The first point is q1 x xq = 10 x 0.5 = 5 at the reference level; layer 2 then gives 40 x 0.5
  // = 20 at -5. The text "abc" counts as 0 in a layer.
  EXPECT_DOUBLE_EQ(number(g, 0, 0), 5);
  EXPECT_EQ(text(g, 0, 1), "-2.5");
  EXPECT_DOUBLE_EQ(number(g, 2, 0), 20);
  EXPECT_EQ(text(g, 2, 1), "-5");
  EXPECT_DOUBLE_EQ(number(g, 3, 0), 0);
  EXPECT_EQ(text(g, 4, 0), "<none>");
  // Unlike a layer's value, q1 must be a number as a whole: "12abc" is not read as 12. The chart
  // is then left unfilled without a refusal.
  for (const char* q1 : {"", "abc", "12abc"}) {
    d.q1 = q1;
    const GrapheSaisie empty = Voir_Donnees_Dorima(d);
    EXPECT_FALSE(empty.remplir) << q1;
    EXPECT_FALSE(empty.refus) << q1;
  }
}

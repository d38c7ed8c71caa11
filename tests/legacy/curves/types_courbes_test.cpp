/*
 * Builds the chart of each curve kind from typed inputs or from a result table, and checks its
 * points, titles, legends, sizes and messages. The kind number picks the source: 3, 4, 5, 6 and 9
 * work from the grids and fields of an open input window, while 1, 2, 7, 8 and 10 read a table
 * whose name is made from the project path. Inputs go in through one structure and the result
 * comes out as one chart, which carries a message when the source is missing. The table tests
 * write their files into a scratch folder before building the chart.
 */
#include "legacy/curves/types_courbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "legacy/curves/messages_courbes.h"
#include "legacy/curves/modele_courbe.h"
#include "scratch_folder.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::legacy;
using gelva::testing::ScratchFolder;

namespace {

// Gives back the number asked for as text, so that an expected T988 proves which text was chosen,
// whatever its wording.
std::string texteNumero(int k) { return "T" + std::to_string(k); }

struct Point {
  double x, y;
};

// The count is checked first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, and the calling test goes on with its next case. The tolerance is 1e-9 plus 1e-7 of the
// expected value, which suits displacements of 0.001 as well as stresses of 2200.
void attendPoints(const SerieCourbe& s, const std::vector<Point>& attendus, const std::string& cas) {
  ASSERT_EQ(s.points.size(), attendus.size()) << cas;
  for (size_t p = 0; p < attendus.size(); ++p) {
    EXPECT_NEAR(s.points[p].x, attendus[p].x, 1e-9 + 1e-7 * std::fabs(attendus[p].x)) << cas << " point " << p + 1;
    EXPECT_NEAR(s.points[p].y, attendus[p].y, 1e-9 + 1e-7 * std::fabs(attendus[p].y)) << cas << " point " << p + 1;
  }
}

// A HALIKO window whose Grid1 holds layers of (name, EM, qs, KFR), rows 1 on.
charts::SaisieHaliko haliko(std::vector<std::array<std::string, 4>> couches, std::string diametre,
                            std::string section = "", std::string perimetre = "") {
  charts::SaisieHaliko h;
  h.grid1.cellules.push_back({});
  for (const auto& c : couches) h.grid1.cellules.push_back({"", c[0], "", "", c[1], c[2], c[3]});
  h.grid1.cellules.push_back({});  // the grid's blank last row
  h.diametre = std::move(diametre);
  h.section = std::move(section);
  h.perimetre = std::move(perimetre);
  h.nbCouches = static_cast<int>(couches.size());
  return h;
}

// The inputs come by value, so setting the kind here does not touch the caller's structure, and
// one structure can serve several kinds.
GrapheCourbe construit(int type, EntreesCourbes e) {
  e.Type_Courbe = type;
  return construitCourbe(e, texteNumero);
}

// A layer's law rises in two straight parts and then stays flat. For EM 10000, qs 50 and B 0.5 in
// fine soil the stiffness is 2 x 10000 / 0.5 = 40000: half of qs is reached at 25 / 40000 =
// 0.000625 and all of it at 150 / 40000 = 0.00375, on a slope five times smaller. The next point
// doubles that abscissa and the rest repeat it up to 12 points. Granular soil uses 0.8 in place of
// 2, hence 0.0015625.
TEST(CurveKinds, ShaftFrictionLawsOfEachLayer) {
  // The diameter that the perimeter gives, 1.5708 / pi = 0.5, so these cases expect the same
  // points as a diameter of 0.5 typed in.
  const double B = 1.5708 / 3.1415927;
  struct Cas {
    const char* nom;
    charts::SaisieHaliko h;
    std::vector<Point> points;
  } cas[] = {
      {"Frank and Zhao, fine soil", haliko({{{"Argile", "10000", "50", "1"}}}, "0.5"),
       {{0, 0}, {0.000625, 25}, {0.00375, 50}, {0.0075, 50}, {0.0075, 50}, {0.0075, 50}, {0.0075, 50},
        {0.0075, 50}, {0.0075, 50}, {0.0075, 50}, {0.0075, 50}, {0.0075, 50}}},
      {"Frank and Zhao, granular soil", haliko({{{"Sable", "10000", "50", "2"}}}, "0.5"),
       {{0, 0}, {0.0015625, 25}, {0.009375, 50}, {0.01875, 50}, {0.01875, 50}, {0.01875, 50}, {0.01875, 50},
        {0.01875, 50}, {0.01875, 50}, {0.01875, 50}, {0.01875, 50}, {0.01875, 50}}},
      {"perimeter when the diameter is 0", haliko({{{"A", "10000", "50", "1"}}}, "0", "0.19635", "1.5708"),
       {{0, 0}, {25 / (20000 / B), 25}, {150 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50},
        {300 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50},
        {300 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50}}},
      // A negative diameter is not one: the perimeter gives B.
      {"negative diameter", haliko({{{"A", "10000", "50", "1"}}}, "-0.5", "0.19635", "1.5708"),
       {{0, 0}, {25 / (20000 / B), 25}, {150 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50},
        {300 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50},
        {300 / (20000 / B), 50}, {300 / (20000 / B), 50}, {300 / (20000 / B), 50}}},
      {"law of Monnet", haliko({{{"Limon", "9000", "60", "-0.5"}}}, "0.5"), {}},
      {"no law for KFR 3", haliko({{{"Roche", "9000", "60", "3"}}}, "0.5"), {}},
      {"zero modulus gives no stiffness", haliko({{{"Vase", "0", "60", "1"}}}, "0.5"), {}},
  };
  for (const Cas& c : cas) {
    EntreesCourbes e;
    e.haliko = c.h;
    const GrapheCourbe g = construit(5, e);
    // A layer to which no law applies keeps its series, without points, and is not reported as an
    // error.
    ASSERT_EQ(g.series.size(), 1u) << c.nom;
    EXPECT_FALSE(g.message) << c.nom;
    if (std::string(c.nom) == "law of Monnet") {
      // G = 6000, y0 = 0.0025: a parabola reaching qs at y0, drawn on to 2 y0.
      const auto& p = g.series[0].points;
      ASSERT_EQ(p.size(), 12u);
      // The parabola is qs (1 - (1 - y / y0)^2): point 5 is halfway to y0 and gives 60 x (1 -
      // 0.25) = 45, and point 10 is at y0 itself.
      EXPECT_NEAR(p[5].x, 0.00125, 1e-12);
      EXPECT_NEAR(p[5].y, 45, 1e-9);
      EXPECT_NEAR(p[10].x, 0.0025, 1e-12);
      EXPECT_NEAR(p[10].y, 60, 1e-9);
      EXPECT_NEAR(p[11].x, 0.005, 1e-12);
      EXPECT_NEAR(p[11].y, 60, 1e-9);
      // The table holds no points for this case, so the common comparison below would fail on the
      // count.
      continue;
    }
    attendPoints(g.series[0], c.points, c.nom);
  }
}

TEST(CurveKinds, ShaftFrictionLegendsNameEachLayer) {
  EntreesCourbes e;
  // KFR 0 has no law, yet the second layer keeps its place and its legend, with the blanks around
  // its name removed.
  e.haliko = haliko({{{"Remblai", "5000", "40", "1"}}, {{"  Argile ", "8000", "60", "0"}}}, "0.6");
  const GrapheCourbe g = construit(5, e);
  ASSERT_EQ(g.series.size(), 2u);
  EXPECT_EQ(g.series[0].legende, "C1:Remblai");
  EXPECT_EQ(g.series[1].legende, "C2:Argile");
  EXPECT_EQ(g.series[0].points.size(), 12u);
  EXPECT_TRUE(g.series[1].points.empty());
  EXPECT_EQ(g.legende, "T1003");
  EXPECT_EQ(g.titreVertical, "Tau(y) (kPa)");
  EXPECT_EQ(g.titreHorizontal, "y");
  EXPECT_TRUE(g.avecLegendes);
}

// The tip law has the same two slopes, with a stiffness of 11 EM / B for fine soil: 11 x 20000 /
// 0.5 = 440000, so half of 2200 is reached at 1100 / 440000 = 0.0025 and all of it at 6600 /
// 440000 = 0.015. Granular soil uses 4.8 in place of 11, which gives 192000.
TEST(CurveKinds, TipLaw) {
  struct Cas {
    const char* nom;
    charts::SaisieHaliko h;
    // The soil choice counts when KFR is negative: the first case gets the fine soil law with
    // neither chosen, and KFR 3 gets none with both chosen.
    bool fins, granulaires;
    std::vector<Point> points;
  } cas[] = {
      {"fine soil", haliko({{{"A", "20000", "", "1"}}}, "0.5"), false, false,
       {{0, 0}, {0.0025, 1100}, {0.015, 2200}, {0.03, 2200}}},
      // B = 0.6 from the area; kq = 11 x 20000 / 0.6.
      {"diameter of the area", haliko({{{"A", "20000", "", "1"}}}, "0", "0.2827433", "1.885"), false, false,
       {{0, 0}, {1100 / (220000 / 0.6), 1100}, {6600 / (220000 / 0.6), 2200}, {13200 / (220000 / 0.6), 2200}}},
      {"law of Monnet, granular soil chosen", haliko({{{"A", "20000", "", "-1"}}}, "0.5"), false, true,
       {{0, 0}, {1100 / 192000.0, 1100}, {6600 / 192000.0, 2200}, {13200 / 192000.0, 2200}}},
      {"law of Monnet, fine soil chosen", haliko({{{"A", "20000", "", "-1"}}}, "0.5"), true, false,
       {{0, 0}, {0.0025, 1100}, {0.015, 2200}, {0.03, 2200}}},
      {"law of Monnet, no soil chosen", haliko({{{"A", "20000", "", "-1"}}}, "0.5"), false, false, {}},
      {"KFR 3", haliko({{{"A", "20000", "", "3"}}}, "0.5"), true, true, {}},
  };
  for (Cas& c : cas) {
    c.h.text7 = "2200";
    c.h.option7 = c.fins;
    c.h.option8 = c.granulaires;
    EntreesCourbes e;
    e.haliko = c.h;
    const GrapheCourbe g = construit(6, e);
    ASSERT_EQ(g.series.size(), 1u) << c.nom;
    attendPoints(g.series[0], c.points, c.nom);
  }
}

TEST(CurveKinds, LawsWithoutPileGeometryAreRefused) {
  for (int type : {5, 6}) {
    EntreesCourbes e;
    // The area is given but the perimeter is 0, and with no diameter that is enough for both kinds
    // to be refused.
    e.haliko = haliko({{{"A", "20000", "50", "1"}}}, "0", "0.2", "0");
    e.haliko->text7 = "2200";
    const GrapheCourbe g = construit(type, e);
    ASSERT_TRUE(g.message) << type;
    EXPECT_EQ(*g.message, (MessageCourbe{msg::kGeometrie, {}})) << type;
    for (const auto& s : g.series) EXPECT_TRUE(s.points.empty()) << type;
  }
}

TEST(CurveKinds, InputKindsNeedTheirWindowOpen) {
  for (int type : {3, 4, 5, 6, 9}) {
    const GrapheCourbe g = construit(type, {});
    ASSERT_TRUE(g.message) << type;
    EXPECT_EQ(g.message->numero, msg::kFenetreDonnees) << type;
    for (const auto& s : g.series) EXPECT_TRUE(s.points.empty()) << type;
  }
}

// The curve starts at an origin that is not in the grid and ends with its last point repeated at
// twice the abscissa, 0.01 to 0.02, which draws the flat end. With no row filled, the origin is
// doubled in the same way and gives two points at 0.
TEST(CurveKinds, MobilisationCurveOfOneLayer) {
  struct Cas {
    const char* nom;
    std::vector<std::vector<std::string>> grid3;
    std::vector<Point> points;
  } cas[] = {
      {"rows 1 to 3", {{}, {"", "0.001", "20"}, {"", "0.004", "40"}, {"", "0.01", "45"}},
       {{0, 0}, {0.001, 20}, {0.004, 40}, {0.01, 45}, {0.02, 45}}},
      // A blank row between filled ones is stepped over, not read as the origin.
      {"a gap at row 2", {{}, {"", "0.001", "20"}, {"", " ", ""}, {"", "0.01", "45"}},
       {{0, 0}, {0.001, 20}, {0.01, 45}, {0.02, 45}}},
      {"no row", {{}}, {{0, 0}, {0, 0}}},
  };
  for (const Cas& c : cas) {
    EntreesCourbes e;
    e.haliko = charts::SaisieHaliko{};
    e.haliko->grid3.cellules = c.grid3;
    // The layer number is added to the title: text 994 and layer 2 make T9942.
    e.coucheAffichee = "2";
    const GrapheCourbe g = construit(4, e);
    EXPECT_EQ(g.titre, "T9942") << c.nom;
    attendPoints(g.series[0], c.points, c.nom);
  }
}

TEST(CurveKinds, StressSupplementAndImposedSettlements) {
  EntreesCourbes e;
  e.dorima = charts::SaisieDorima{};
  e.dorima->nbCouches = 2;
  e.dorima->q1 = "10";
  e.dorima->coteReference = "0";
  // Factor on the stresses: 10, 6 and 4 become 20, 12 and 8.
  e.dorima->xq = 2;
  // Levels come from grid1 and stresses from grid2, both in column 2; the reference level and q1
  // make the first point, so two layers give three points.
  e.dorima->grid1.cellules = {{}, {"", "", "-3"}, {"", "", "-8"}};
  e.dorima->grid2.cellules = {{}, {"", "", "6"}, {"", "", "4"}};
  GrapheCourbe g = construit(3, e);
  attendPoints(g.series[0], {{20, 0}, {12, -3}, {8, -8}}, "kind 3");
  EXPECT_EQ(g.moduleEtude, 2);

  e.haliko = charts::SaisieHaliko{};
  e.haliko->nbCouches = 2;
  // Column 1 holds the level and column 2 the settlement, and the chart takes them the other way
  // round, with the level as ordinate. Two layers have three boundaries, hence three rows.
  e.haliko->grid5.cellules = {{}, {"", "0", "0.05"}, {"", "-4", "0.03"}, {"", "-9", "0"}};
  g = construit(9, e);
  attendPoints(g.series[0], {{0.05, 0}, {0.03, -4}, {0, -9}}, "kind 9");
  EXPECT_EQ(g.titreVertical, "T949");
  EXPECT_EQ(g.titreHorizontal, "T618");
}

TEST(CurveKinds, OutsideOneToTenShowsTheDesignWindow) {
  for (int type : {0, 11, -3}) {
    const GrapheCourbe g = construit(type, {});
    EXPECT_EQ(g.legende, "Courbe Charges / Déplacements") << type;
    EXPECT_EQ(g.taille, TailleFenetre::Conception) << type;
    EXPECT_TRUE(g.series.empty()) << type;
    EXPECT_FALSE(g.message) << type;
  }
}

TEST(CurveKinds, FrameOfEachKind) {
  struct Cas {
    int type;
    TailleFenetre taille;
    TaillesTextes tailles;
    int etude;
  } cas[] = {
      {1, TailleFenetre::Fenetre3D, {150, 100, 100, 100}, 3},  {2, TailleFenetre::ClientPrincipal, {125, 100, 100, 125}, 2},
      {7, TailleFenetre::ClientPrincipal, {125, 100, 100, 125}, 0}, {8, TailleFenetre::ClientPrincipal, {125, 100, 100, 100}, 8},
      {10, TailleFenetre::Fenetre3D, {150, 100, 100, 100}, 0}, {4, TailleFenetre::Fenetre3D, {150, 100, 100, 100}, 0},
  };
  for (const Cas& c : cas) {
    // No table or window is supplied, so the frame is set whatever becomes of the points.
    const GrapheCourbe g = construit(c.type, {});
    EXPECT_EQ(g.taille, c.taille) << c.type;
    EXPECT_EQ(g.tailles, c.tailles) << c.type;
    EXPECT_EQ(g.moduleEtude, c.etude) << c.type;
  }
}

// Tables beside a saved project.
class CurveTables : public ::testing::Test {
 protected:
  // The framework makes a new fixture for each test, so no test finds a table written by another.
  ScratchFolder dossier;
  EntreesCourbes entrees() const {
    EntreesCourbes e;
    e.Chemin_Projet = (dossier / "pont.gvx").string();
    // Appears as _3 in the table names of kinds 1 and 10; kinds 2, 7 and 8 have one table for the
    // project.
    e.Pieu_Courant_Haliko = 3;
    return e;
  }
  void ecrit(const std::string& nom, const std::string& texte) { gelva::testing::putBytes(dossier / nom, texte); }
};

TEST_F(CurveTables, EachKindNamesItsTable) {
  const std::string base = (dossier / "pont").string();
  const std::pair<int, std::string> cas[] = {
      {1, base + "_3.B01"}, {10, base + "_3.B02"}, {2, base + ".E01"}, {7, base + ".E02"}, {8, base + ".H02"}};
  for (const auto& [type, nom] : cas) {
    const GrapheCourbe g = construit(type, entrees());
    EXPECT_EQ(g.fichier, nom) << type;
    ASSERT_TRUE(g.message) << type;
    EXPECT_EQ(*g.message, (MessageCourbe{msg::kTableIllisible, nom})) << type;
  }
}

TEST_F(CurveTables, NoSavedProjectReadsNothing) {
  // A table named after an empty base would be some other file: nothing is opened.
  ecrit(".B01", "h\r\nh\r\n100 0.002\r\n");
  for (int type : {1, 2, 7, 8, 10}) {
    EntreesCourbes e = entrees();
    e.Chemin_Projet = "";
    const GrapheCourbe g = construit(type, e);
    EXPECT_EQ(g.fichier, "") << type;
    ASSERT_TRUE(g.message) << type;
    EXPECT_EQ(g.message->numero, msg::kPasDeTableauSansProjet) << type;
    for (const auto& s : g.series) EXPECT_TRUE(s.points.empty()) << type;
  }
}

TEST_F(CurveTables, LoadDisplacementCurve) {
  ecrit("pont_3.B01", "Charge Deplacement\r\n----\r\n100 0.002\r\n200\t0.005  \"Qc\"\r\n");
  const GrapheCourbe g = construit(1, entrees());
  EXPECT_FALSE(g.message);
  // Displacements change sign, so that settlement is drawn downwards: 0.002 becomes -0.002.
  attendPoints(g.series[0], {{100, -0.002}, {200, -0.005}}, "kind 1");
  EXPECT_EQ(g.series[0].points[0].etiquette, " 1");
  // The point number is used, and not the label Qc written in the table.
  EXPECT_EQ(g.series[0].points[1].etiquette, " 2");
  EXPECT_EQ(g.legende, "T988");
  EXPECT_EQ(g.titreVertical, "Déplacements (m)");
  // The chart carries the numbers to its points.
  const charts::ModeleGraphe m = modeleCourbe(g, g.tailles);
  EXPECT_EQ(m.etiquettePoint(1, 0), " 1");
  EXPECT_EQ(m.etiquettePoint(1, 1), " 2");
  EXPECT_EQ(m.etiquettePoint(1, 2), "");
}

TEST_F(CurveTables, LoadDisplacementCurveKeepsEveryPoint) {
  std::string t = "h\r\nh\r\n";
  for (int k = 1; k <= 250; ++k) t += std::to_string(k) + " 0.001\r\n";
  ecrit("pont_3.b01", t);  // looked up whatever its case
  const GrapheCourbe g = construit(1, entrees());
  ASSERT_EQ(g.series[0].points.size(), 250u);
  EXPECT_EQ(g.series[0].points[249].x, 250);
  EXPECT_EQ(g.series[0].points[249].etiquette, " 250");
}

TEST_F(CurveTables, DisplacementsOfOneIncrement) {
  // The columns are the increment, the depth, the pile and the soil. Lines of another increment
  // are left out, and the level is the head less the depth: 0 - 5 = -5.
  ecrit("pont_3.B02",
        "h\r\nh\r\n1 0 0.01 0.02\r\n2 0 0.011 0.021\r\n2 5 0.004 0.006\r\n3 0 0.5 0.5\r\n");
  EntreesCourbes e = entrees();
  e.Increment_Haliko = 2;
  e.Cote_Tete_Haliko = "0";
  const GrapheCourbe g = construit(10, e);
  ASSERT_EQ(g.series.size(), 2u);
  attendPoints(g.series[0], {{0.011, 0}, {0.004, -5}}, "pile");
  attendPoints(g.series[1], {{0.021, 0}, {0.006, -5}}, "soil");
  EXPECT_EQ(g.legende, "HALIKO : Courbe Déplacement du pieu - Déplacement du sol (Incrément = 2)");
  EXPECT_EQ(g.titre, "Courbe Déplacement du pieu - Déplacement du sol (Incrément = 2)");
  EXPECT_EQ(g.series[0].legende, "T990");
  EXPECT_EQ(g.series[1].legende, "T989");
  EXPECT_EQ(g.titreVertical, "Cote Z");
}

TEST_F(CurveTables, DorimaStressesTakeEachTypeInOrder) {
  // Type 1 lines feed the first and third curves from their first and last value columns, and type
  // 2 lines feed the fourth from the last column: 1 -1 10 11 12 gives 10 and 12 at level -1, and 2
  // -1 0 0 13 gives 13. A line of another type, such as 9, is passed over.
  const struct {
    const char* nom;
    std::string lignes;
  } cas[] = {
      {"five of each, type 1 first",
       "1 -1 10 11 12\r\n1 -2 20 21 22\r\n1 -3 30 31 32\r\n1 -4 40 41 42\r\n1 -5 50 51 52\r\n"
       "2 -1 0 0 13\r\n2 -2 0 0 23\r\n2 -3 0 0 33\r\n2 -4 0 0 43\r\n2 -5 0 0 53\r\n"},
      // Mixed order: each set still takes its own lines, in order, without holes.
      {"types interleaved",
       "2 -1 0 0 13\r\n1 -1 10 11 12\r\n1 -2 20 21 22\r\n2 -2 0 0 23\r\n9 -9 9 9 9\r\n1 -3 30 31 32\r\n"
       "2 -3 0 0 33\r\n1 -4 40 41 42\r\n1 -5 50 51 52\r\n2 -4 0 0 43\r\n2 -5 0 0 53\r\n"},
  };
  for (const auto& c : cas) {
    ecrit("pont.E01", "h\r\nh\r\n" + c.lignes);
    const GrapheCourbe g = construit(2, entrees());
    ASSERT_EQ(g.series.size(), 4u) << c.nom;
    attendPoints(g.series[0], {{10, -1}, {20, -2}, {30, -3}, {40, -4}, {50, -5}}, c.nom);
    attendPoints(g.series[2], {{12, -1}, {22, -2}, {32, -3}, {42, -4}, {52, -5}}, c.nom);
    attendPoints(g.series[3], {{13, -1}, {23, -2}, {33, -3}, {43, -4}, {53, -5}}, c.nom);
    EXPECT_EQ(g.series[3].legende, "T971") << c.nom;
  }
}

TEST_F(CurveTables, DorimaSettlementsTakeEachTypeInOrder) {
  ecrit("pont.E02", "h\r\nh\r\n1 -1 0.01\r\n2 -1 0.005\r\n1 -2 0.02\r\n1 -3 0.03\r\n2 -2 0.006\r\n");
  // Each type fills its own curve, so the two may differ in length, three points against two here.
  const GrapheCourbe g = construit(7, entrees());
  attendPoints(g.series[0], {{0.01, -1}, {0.02, -2}, {0.03, -3}}, "type 1");
  attendPoints(g.series[1], {{0.005, -1}, {0.006, -2}}, "type 2");
  EXPECT_EQ(g.series[0].legende, "T986");
}

TEST_F(CurveTables, ShortTablesGiveNoPoint) {
  ecrit("pont.E01", "h\r\nh\r\n");
  ecrit("pont.E02", "h\r\n");
  ecrit("pont.H02", "");
  for (int type : {2, 7, 8}) {
    const GrapheCourbe g = construit(type, entrees());
    // A table that exists but stops at or before its headings is not an error, unlike a missing
    // one.
    EXPECT_FALSE(g.message) << type;
    for (const auto& s : g.series) EXPECT_TRUE(s.points.empty()) << type;
  }
}

TEST_F(CurveTables, LoadCombinationsReadTheFirstLoadCase) {
  const struct {
    const char* fixture;
    int code;
    size_t sets;
    size_t lignes;
    Point premier;  // of the last set
    const char* legende;
  } cas[] = {
      {"fascicule.H02", 0, 9, 0, {}, "T981"},
      {"dtu.H02", 1, 5, 13, {103.79, -0.52}, "T981"},
  };
  for (const auto& c : cas) {
    const std::string octets = gelva::testing::fixture(std::string("calc/windaxel/") + c.fixture);
    ecrit("pont.H02", octets);
    // The first load case: the lines up to the first section marker, the first line included.
    const size_t fin = octets.find("#zembo###");
    // Without a marker the whole file is one load case; its line breaks are counted because each
    // line gives one point to each curve.
    const size_t lignes = std::count(octets.begin(), octets.begin() + static_cast<long>(fin == std::string::npos ? octets.size() : fin), '\n');
    EntreesCourbes e = entrees();
    e.Code_Calcul = c.code;
    e.Cote_Tete = "0";
    e.coteBase = "-12.5";
    const GrapheCourbe g = construit(8, e);
    ASSERT_EQ(g.series.size(), c.sets) << c.fixture;
    for (const auto& s : g.series) EXPECT_EQ(s.points.size(), lignes) << c.fixture;
    EXPECT_EQ(g.series.back().legende, c.legende) << c.fixture;
    ASSERT_TRUE(g.bornesVerticales);
    // Head level first, then base, read from the text fields: 0 and -12.5.
    EXPECT_EQ((*g.bornesVerticales)[0], 0);
    EXPECT_EQ((*g.bornesVerticales)[1], -12.5);
    if (c.lignes) {
      EXPECT_EQ(lignes, c.lignes);
      EXPECT_DOUBLE_EQ(g.series.back().points[0].x, c.premier.x);
      EXPECT_DOUBLE_EQ(g.series.back().points[0].y, c.premier.y);
    }
  }
  EntreesCourbes e = entrees();
  // The calculation code decides the wording and also the number of curves, nine for 0 and five
  // for 1.
  e.Code_Calcul = 0;
  EXPECT_EQ(construit(8, e).legende, "WINDAXEL : Combinaisons d'actions ELU-ELS - Fascicule 62");
  EXPECT_EQ(construit(8, e).series[6].legende, "ELU : Combinaisons fondamentales - Qmax");
  e.Code_Calcul = 1;
  EXPECT_EQ(construit(8, e).legende, "WINDAXEL : Combinaisons d'actions ELU-ELS - DTU 13.2");
  EXPECT_EQ(construit(8, e).titre, "T973");
}

}  // namespace

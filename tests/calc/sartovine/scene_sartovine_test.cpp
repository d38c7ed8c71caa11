/*
 * Checks the 3D scene drawn for a beam on soil layers, point by point and without a window. Each
 * test starts from the same small data set, changes the cells it is about, builds a fresh scene
 * and reads back bounds, coordinates, labels and colours by point number. Those numbers rest on
 * the drawing order: the common part first, then loaded surfaces, then beam elements, then
 * trapezoidal loads. A change of that order, or of the points per shape, therefore shifts the
 * expectations of several tests at once. Depths grow downwards, so whatever rises above the beam's
 * level has a negative Z.
 */
#include "calc/sartovine/scene_sartovine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/qb_color.h"

using namespace gelva;
using namespace gelva::sartovine;
using scene3d::LegendesScene;
using scene3d::Scene3D;

namespace {

// ZP = 0 over one layer down to -10; a 1 m wide beam from the origin along X, one segment of
// 10 m in two elements with the only product of inertia 1.
DonneesSartovine deuxElements() {
  DonneesSartovine d;
  d.Nb_Couches_Sartovine = 1;
  // Slot 0 of a row stays empty and the values start at slot 1, as the rows themselves start at 1.
  d.Couches[1].col = {"", "-10", "20000", "0.3"};
  d.Couches[1].refSol = 2;
  d.XP_Sartovine = d.YP_Sartovine = d.ZP_Sartovine = d.Theta_Sartovine = "0";
  d.DLY_Sartovine = "1";
  d.Nb_Lignes_Grille2_Sartovine = 1;
  d.Grille_A_Sartovine[1] = {"", "10", "1", "2"};
  d.Donnee_Generale_Sartovine = 2;
  return d;
}

// By default no legend box is ticked. The naming function turns a soil reference into a
// predictable text, so refSol 2 must come out as "Sol2".
Scene3D construit(const DonneesSartovine& d, LegendesScene l = {}) {
  Scene3D s;
  scene_sartovine(s, l, d, [](int k) { return "Sol" + std::to_string(k); });
  return s;
}

// Points per polyline in drawing order; polylines are numbered from 1, so the last index is
// included.
std::vector<int> comptes(const Scene3D& s) {
  std::vector<int> c;
  for (int i = 1; i <= s.Scene_Nb_Polylignes(); ++i) c.push_back(s.Scene_Nb_Points(i));
  return c;
}

// Points of the common part for one layer.
constexpr int kCommuns = 24;

}  // namespace

TEST(SceneSartovine, NothingWithoutALayer) {
  DonneesSartovine d = deuxElements();
  // The beam's data stay in place: the missing layer alone must empty the scene, common part
  // included.
  d.Nb_Couches_Sartovine = 0;
  EXPECT_EQ(construit(d).Scene_Dernier_Point(), 0);
}

TEST(SceneSartovine, OneElementMakesFortyTwoPointsInFifteenPolylines) {
  DonneesSartovine d = deuxElements();
  d.Grille_A_Sartovine[1][kNbElements] = "1";
  const Scene3D s = construit(d, {.couches = true});
  EXPECT_EQ(s.Scene_Dernier_Point(), 42);
  // The first nine polylines add up to the 24 common points. The last six are one element's box of
  // 18: bottom outline of 5, top outline of 5 and four edges of 2.
  EXPECT_EQ(comptes(s), (std::vector<int>{2, 2, 2, 5, 5, 2, 2, 2, 2, 5, 5, 2, 2, 2, 2}));
  EXPECT_EQ(s.Scene_Libelle(6), "Z");
  EXPECT_EQ(s.Scene_Libelle(8), "S1 : Sol2");  // on C2 of the top outline
  EXPECT_EQ(s.Scene_Couleur(kCommuns + 1), QBColor(2));
  EXPECT_EQ(s.Scene_Libelle(kCommuns + 4), "");
}

TEST(SceneSartovine, TheTwoElementBeamOfTheWorkedExample) {
  const Scene3D s = construit(deuxElements());
  // The only product of inertia is also the largest, so the height is ln(100 * 1 / 1) = 4.605,
  // negative because it goes up.
  const double h = -std::log(100.0);
  EXPECT_NEAR(s.Scene_Borne_Z1, h, 1e-12);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z2, 10);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X2, 10);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, 1);
  // Block -1..11 by -0.25..1.25; the depth range 14.605 beats the plan's 1.
  EXPECT_DOUBLE_EQ(*s.Scene_X(7), -1);
  EXPECT_DOUBLE_EQ(*s.Scene_X(8), 11);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(7), -0.25);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(9), 1.25);
  // A tenth of the depth range: (10 + 4.605) / 10 = 1.4605.
  EXPECT_NEAR(*s.Scene_X(2), (10 - h) / 10, 1e-12);
  // Element 1 from X 0 to 5, element 2 from 5 to 10, both from the axis up to -4.605.
  const int e1 = kCommuns, e2 = kCommuns + 18;
  EXPECT_DOUBLE_EQ(*s.Scene_X(e1 + 1), 0);
  EXPECT_DOUBLE_EQ(*s.Scene_X(e1 + 2), 5);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(e1 + 3), 1);
  EXPECT_FLOAT_EQ(s.Scene_Z(e1 + 1), 0);
  EXPECT_FLOAT_EQ(s.Scene_Z(e1 + 6), static_cast<float>(h));
  EXPECT_DOUBLE_EQ(*s.Scene_X(e2 + 1), 5);
  EXPECT_DOUBLE_EQ(*s.Scene_X(e2 + 2), 10);
  EXPECT_EQ(s.Scene_Dernier_Point(), kCommuns + 36);
}

TEST(SceneSartovine, ABeamAtNinetyDegreesRunsAlongYWithItsWidthTowardsMinusX) {
  DonneesSartovine d = deuxElements();
  d.XP_Sartovine = "3";
  // At 90 degrees the length runs along (0, 1) and the width along (-1, 0), so a 1 m width from X
  // 3 reaches X 2.
  d.Theta_Sartovine = "90";
  const Scene3D s = construit(d);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 2);
  EXPECT_NEAR(s.Scene_Borne_Y2, 11, 1e-12);
  const int e = kCommuns;
  // The end of the first of two elements, 5 m along Y with X unchanged. The tolerance is needed
  // because the cosine of 90 degrees is not exactly 0 in floating point.
  EXPECT_NEAR(*s.Scene_X(e + 2), 3, 1e-12);
  EXPECT_NEAR(*s.Scene_Y(e + 2), 5, 1e-12);
  EXPECT_NEAR(*s.Scene_X(e + 3), 2, 1e-12);  // p3 = p2 + W v
}

TEST(SceneSartovine, BeamLabelsAndColoursFollowTheBeamsBox) {
  const Scene3D s = construit(deuxElements(), {.poutres = true});
  struct Case {
    int element;
    const char* bas4;
    const char* haut12;
    // The two top labels are the element's number and the next one, so " 2" ends element 1 and
    // starts element 2. The leading blank is part of the text.
    const char* haut14;
  } const cases[] = {{1, " 1", " 1", " 2"}, {2, " 2", " 2", " 3"}};
  for (const auto& c : cases) {
    const int k = kCommuns + 18 * (c.element - 1);
    EXPECT_EQ(s.Scene_Libelle(k + 4), c.bas4) << c.element;
    EXPECT_EQ(s.Scene_Couleur(k + 4), QBColor(4)) << c.element;
    EXPECT_EQ(s.Scene_Libelle(k + 12), c.haut12) << c.element;
    EXPECT_EQ(s.Scene_Couleur(k + 12), QBColor(1)) << c.element;
    EXPECT_EQ(s.Scene_Libelle(k + 14), c.haut14) << c.element;
    EXPECT_EQ(s.Scene_Couleur(k + 14), QBColor(1)) << c.element;
    // Unlike the numbers, this label is the same on both elements.
    EXPECT_EQ(s.Scene_Libelle(k + 7), "P1") << c.element;
    EXPECT_EQ(s.Scene_Couleur(k + 1), QBColor(2)) << c.element;
  }
  // With the box off, every point after the common part must fall back to the one colour and an
  // empty label.
  const Scene3D sans = construit(deuxElements());
  for (int k = kCommuns + 1; k <= sans.Scene_Dernier_Point(); ++k) {
    EXPECT_EQ(sans.Scene_Couleur(k), QBColor(2)) << k;
    EXPECT_EQ(sans.Scene_Libelle(k), "") << k;
  }
}

// Heights ln(100 I / Imax), at least 0.5 m; a product that is not positive gets the 0.5 m.
TEST(SceneSartovine, ElementHeightsFollowTheProductsOfInertia) {
  struct Case {
    const char* what;
    // For "1" and "0.01" the formula gives ln(100 * 0.01 / 1) = 0, raised to 0.5. The floor takes
    // over below e^0.5 = 1.65 % of the largest.
    std::vector<std::string> inerties;
    std::vector<double> hauteurs;
  } const cases[] = {
      {"the largest and a tenth of it", {"1", "0.1"}, {std::log(100.0), std::log(10.0)}},
      {"below 1.65 % of the largest", {"1", "0.01"}, {std::log(100.0), 0.5}},
      {"a zero product", {"2", "0"}, {std::log(100.0), 0.5}},
      {"a negative product", {"-1", "3"}, {0.5, std::log(100.0)}},
      {"no positive product", {"0", "0"}, {0.5, 0.5}},
  };
  for (const auto& c : cases) {
    DonneesSartovine d = deuxElements();
    d.Nb_Lignes_Grille2_Sartovine = 2;
    d.Grille_A_Sartovine[1] = {"", "5", c.inerties[0], "1"};
    d.Grille_A_Sartovine[2] = {"", "5", c.inerties[1], "1"};
    const Scene3D s = construit(d);
    // An assertion that ends the test here, so a shorter scene is not read past its last point
    // below.
    ASSERT_EQ(s.Scene_Dernier_Point(), kCommuns + 36) << c.what;
    for (size_t i = 0; i < 2; ++i)
      EXPECT_NEAR(s.Scene_Z(kCommuns + 18 * static_cast<int>(i) + 6), -c.hauteurs[i], 1e-5) << c.what << " " << i;
  }
}

TEST(SceneSartovine, ALoadedSurfaceIsABoxFromItsDepthUp) {
  DonneesSartovine d = deuxElements();
  d.ZP_Sartovine = "2";
  d.Nb_Lignes_Grille3_Sartovine = 1;
  d.Grille_B_Sartovine[1] = {"", "20", "0", "2", "4", "3", "0", "100"};
  const Scene3D s = construit(d, {.charges = true});
  // Level 2 under a beam at 2 is at depth 0, its 100 drawn 5 m up: the bound is the drawn top.
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z1, -5);
  // The surface starts at X 20 and is 4 long, hence 24, beyond the beam's end at 10; its width of
  // 3 likewise sets the Y bound.
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X2, 24);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, 3);
  const int q = kCommuns;
  EXPECT_FLOAT_EQ(s.Scene_Z(q + 1), 0);
  EXPECT_EQ(s.Scene_Couleur(q + 1), QBColor(4));
  EXPECT_FLOAT_EQ(s.Scene_Z(q + 6), -5);
  EXPECT_EQ(s.Scene_Couleur(q + 6), QBColor(13));
  EXPECT_EQ(s.Scene_Libelle(q + 7), "q1");
  // Second corner of the top outline, which starts at point 6 of the box: 20 + 4.
  EXPECT_DOUBLE_EQ(*s.Scene_X(q + 7), 24);
  // The surface comes before the beam.
  EXPECT_EQ(s.Scene_Couleur(q + 19), QBColor(2));
}

TEST(SceneSartovine, TrapezoidalLoadsLieOnTheirElementOrNowhere) {
  // Only elements 1 and 2 exist; a load on 0, 3 or -1 has nothing to lie on and must be skipped
  // without disturbing the others.
  struct Case {
    const char* element;
    bool dessinee;
    double x1;  // start of the element's footprint
  } const cases[] = {{"1", true, 0}, {"2", true, 5}, {"0", false, 0}, {"3", false, 0}, {"-1", false, 0}};
  for (const auto& c : cases) {
    DonneesSartovine d = deuxElements();
    d.Nb_Charges_Trapezoidales_Sartovine = 2;
    d.Grille_D_Sartovine[1] = {"", c.element, "20", "40"};
    // A second load of zero intensity on a valid element is still drawn, with its own 13 points:
    // an outline of 5 and four edges of 2.
    d.Grille_D_Sartovine[2] = {"", "1", "0", "0"};
    const Scene3D s = construit(d, {.charges = true});
    const int t = kCommuns + 36;
    // Each load is five polylines, and the counts follow the loads drawn.
    EXPECT_EQ(s.Scene_Dernier_Point(), t + (c.dessinee ? 26 : 13)) << c.element;
    EXPECT_EQ(s.Scene_Nb_Polylignes(), 9 + 12 + (c.dessinee ? 10 : 5)) << c.element;
    if (!c.dessinee) {
      // The second load moves up into the skipped one's place but keeps the number of its grid
      // row.
      EXPECT_EQ(s.Scene_Libelle(t + 2), "c2") << c.element;
      continue;
    }
    const float haut = static_cast<float>(-std::log(100.0));
    EXPECT_DOUBLE_EQ(*s.Scene_X(t + 1), c.x1) << c.element;
    EXPECT_DOUBLE_EQ(*s.Scene_X(t + 2), c.x1 + 5) << c.element;
    // The intensities 20 and 40 stand 1 m and 2 m above the element's top, in the same ratio of
    // one to two.
    EXPECT_NEAR(s.Scene_Z(t + 1), haut - 1, 1e-5) << c.element;
    EXPECT_NEAR(s.Scene_Z(t + 2), haut - 2, 1e-5) << c.element;
    EXPECT_EQ(s.Scene_Libelle(t + 2), "c1") << c.element;
    EXPECT_EQ(s.Scene_Couleur(t + 1), QBColor(4)) << c.element;
    EXPECT_NEAR(s.Scene_Z(t + 7), haut, 1e-5) << c.element;  // edge t1 up to the element's top
  }
}

TEST(SceneSartovine, ACountNoStoreCanHoldStopsWithTheStore) {
  DonneesSartovine d = deuxElements();
  // At 18 points an element this could never be held, so the drawing must stop once the store is
  // full rather than run through the whole count.
  d.Grille_A_Sartovine[1][kNbElements] = "1e12";
  const Scene3D s = construit(d);
  EXPECT_TRUE(s.estPleine());
  EXPECT_LE(s.Scene_Dernier_Point(), Scene3D::kMaxPoints);
}

TEST(SceneSartovine, TheBuilderDrawsNothingWithoutData) {
  Scene3D s;
  builderSartovine([] { return nullptr; }, {})(s, {});
  EXPECT_EQ(s.Scene_Dernier_Point(), 0);
  const DonneesSartovine d = deuxElements();
  // The builder gets a function that returns a pointer to the data, not the data; d has to outlive
  // the call that draws.
  builderSartovine([&d] { return &d; }, {})(s, {});
  EXPECT_EQ(s.Scene_Dernier_Point(), kCommuns + 36);
}

#include "calc/haliko/scene_haliko.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/qb_color.h"

using namespace gelva;
using namespace gelva::haliko;
using scene3d::LegendesScene;
using scene3d::Scene3D;

namespace {

// A pile whose head is at 2, through layers based at -1 and -6 (length 8): circular of
// diameter `d` or of perimeter `p`, inclined by `inclinaison`.
DonneesHaliko pieu(const std::string& d, const std::string& p, const std::string& inclinaison) {
  DonneesHaliko x;
  Efface_Haliko(x);
  x.Cote_Tete_Haliko = "2";
  x.Nb_Couches_Haliko = 2;
  x.Couches[1].Cote_Base_Haliko = "-1";
  x.Couches[2].Cote_Base_Haliko = "-6";
  x.Couches[1].Ref_Sol_Haliko = 4;
  x.Diametre_Haliko = d;
  x.Perimetre_Haliko = p;
  x.Inclinaison_Haliko = inclinaison;
  return x;
}

Scene3D construit(const DonneesHaliko& d, LegendesScene l = {}) {
  Scene3D s;
  scene_haliko(s, l, d, [](int k) { return "Sol" + std::to_string(k); });
  return s;
}

// Points of the common part for n layers.
int apresCommuns(int n) { return 19 + 5 * n; }

double sinus(double degres) { return std::sin(degres * std::numbers::pi / 180); }

}  // namespace

TEST(SceneHaliko, CircularPileIsEighteenFacetsOfRadiusDFromHeadToTip) {
  const Scene3D s = construit(pieu("0.5", "", "0"), {.couches = true});
  // n + 8 common polylines, 18 facets.
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 2 + 8 + 18);
  EXPECT_EQ(s.Scene_Dernier_Point(), apresCommuns(2) + 18 * 4);
  EXPECT_FLOAT_EQ(s.Scene_Cote_Sol, 2);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z2, 8);
  // A quarter of the length (2) beats 2 D (1).
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 2);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, -2);
  // "Z" at the end of the z axis only; layer 1 names its database layer.
  EXPECT_EQ(s.Scene_Libelle(5), "");
  EXPECT_EQ(s.Scene_Libelle(6), "Z");
  EXPECT_EQ(s.Scene_Libelle(10), "S1 : Sol4");
  EXPECT_EQ(s.Scene_Libelle(15), "S2 : Sol0");
  // Facet 1 from 20 to 40 degrees, radius D itself, head at 0, tip at 8.
  const int p = apresCommuns(2);
  EXPECT_EQ(s.Scene_Couleur(p + 1), QBColor(12));
  EXPECT_NEAR(*s.Scene_X(p + 1), 0.5 * std::cos(20 * std::numbers::pi / 180), 1e-12);
  EXPECT_NEAR(*s.Scene_Y(p + 2), 0.5 * sinus(40), 1e-12);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 2), 0);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 3), 8);
  EXPECT_NEAR(*s.Scene_X(p + 3), *s.Scene_X(p + 2), 1e-12);
  for (int k = 1; k <= 18 * 4; ++k) EXPECT_EQ(s.Scene_Libelle(p + k), "");
}

TEST(SceneHaliko, InclinationShiftsTheTipAndWidensTheBlockBothWays) {
  struct Cas {
    const char* inclinaison;
    double decalage;
  };
  const double l = 8;
  const double bord = 2 * 0.5 + l * sinus(10);  // beats a quarter of the length
  for (const Cas& c : {Cas{"10", l * sinus(10)}, Cas{"-10", -l * sinus(10)}, Cas{"", 0}, Cas{"0", 0}}) {
    SCOPED_TRACE(c.inclinaison);
    const Scene3D s = construit(pieu("0.5", "", c.inclinaison));
    // An empty inclination (what the reset leaves) draws the vertical pile, not nothing.
    ASSERT_EQ(s.Scene_Nb_Polylignes(), 28);
    EXPECT_NEAR(s.Scene_Borne_X1, c.decalage == 0 ? 2 : bord, 1e-12);
    const int p = apresCommuns(2);
    EXPECT_NEAR(*s.Scene_X(p + 3) - *s.Scene_X(p + 2), c.decalage, 1e-12);
    EXPECT_NEAR(*s.Scene_Y(p + 3), *s.Scene_Y(p + 2), 1e-12);
  }
}

TEST(SceneHaliko, SquarePileAndTheBoundsOfAWidePile) {
  // Perimeter 2: a square of half-side 0.25, six polylines, n + 14 in all.
  Scene3D s = construit(pieu("", "2", "0"));
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 2 + 14);
  const int p = apresCommuns(2);
  EXPECT_EQ(s.Scene_Nb_Points(s.Scene_Nb_Polylignes() - 5), 5);
  EXPECT_EQ(s.Scene_Nb_Points(s.Scene_Nb_Polylignes()), 2);
  EXPECT_DOUBLE_EQ(*s.Scene_X(p + 1), 0.25);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(p + 1), -0.25);
  EXPECT_DOUBLE_EQ(*s.Scene_X(p + 3), -0.25);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 6), 8);
  // The last edge: from the head corner (-h, h) down to the tip.
  EXPECT_DOUBLE_EQ(*s.Scene_X(p + 10 + 7), -0.25);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(p + 10 + 8), 0.25);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 10 + 8), 8);

  // Perimeter 4 over a length of 3: the bound goes to -3, the block spans +-3.6, axes 0.6.
  DonneesHaliko large = pieu("", "4", "0");
  large.Cote_Tete_Haliko = "0";
  large.Couches[1].Cote_Base_Haliko = "-1";
  large.Couches[2].Cote_Base_Haliko = "-3";
  s = construit(large);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, -3);
  EXPECT_DOUBLE_EQ(s.Scene_Etendue_X, 6);
  EXPECT_DOUBLE_EQ(s.Scene_Etendue_Y, 6);
  EXPECT_NEAR(*s.Scene_X(7), -3.6, 1e-12);
  EXPECT_NEAR(*s.Scene_X(8), 3.6, 1e-12);
  EXPECT_NEAR(*s.Scene_X(2), 0.6, 1e-12);

  // Both a diameter and a perimeter: both shapes.
  EXPECT_EQ(construit(pieu("0.5", "2", "0")).Scene_Nb_Polylignes(), 2 + 8 + 18 + 6);
}

TEST(SceneHaliko, NothingWithoutLayersOrPileDimensions) {
  DonneesHaliko d = pieu("0.5", "", "0");
  d.Nb_Couches_Haliko = 0;
  EXPECT_EQ(construit(d).Scene_Nb_Polylignes(), 0);
  // No diameter, no perimeter: the soil alone.
  EXPECT_EQ(construit(pieu("", "", "0")).Scene_Nb_Polylignes(), 10);
  // The builder with no data source draws nothing.
  Scene3D s;
  builderHaliko({}, {})(s, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
}

#include "calc/calvorin/scene_calvorin.h"

#include <gtest/gtest.h>

#include <string>

#include "base/qb_color.h"

using namespace gelva;
using namespace gelva::calvorin;
using scene3d::LegendesScene;
using scene3d::Scene3D;

namespace {

// One layer down to -10 under a ground at 0, one 10 m x 5 m load of 100 kPa at the origin.
DonneesCalvorin uneCouche() {
  DonneesCalvorin d;
  Efface_Calvorin(d);
  d.Cote_TN_Calvorin = "0";
  d.Nb_Couches_Calvorin = 1;
  d.Couches[1].col[kCoteBase] = "-10";
  d.Nb_Charges_Calvorin = 1;
  d.Charges_Calvorin[1] = {"", "0", "0", "0", "10", "5", "0", "100"};
  return d;
}

Scene3D construit(const DonneesCalvorin& d, LegendesScene l = {}, ChargeMarquee m = {}, int unites = 1000) {
  Scene3D s;
  scene_calvorin(s, l, d, [](int k) { return "Sol" + std::to_string(k); }, m, unites);
  return s;
}

// Points of the common part for n layers: 19 + 5n.
int apresCommuns(int n) { return 19 + 5 * n; }

}  // namespace

TEST(SceneCalvorin, OneLayerUnderOneLoad) {
  const Scene3D s = construit(uneCouche(), {.couches = true, .charges = true});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 1 + 8 + 6 + 16);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X2, 10);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, 5);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z1, -5);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z2, 10);
  // Block -1..11 by -0.5..5.5; A = 5, axes 0.5 long; "Z" on the axis end.
  EXPECT_DOUBLE_EQ(*s.Scene_X(7), -1);
  EXPECT_DOUBLE_EQ(*s.Scene_X(8), 11);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(7), -0.5);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(9), 5.5);
  EXPECT_NEAR(*s.Scene_X(2), 0.5, 1e-12);
  EXPECT_EQ(s.Scene_Libelle(5), "");
  EXPECT_EQ(s.Scene_Libelle(6), "Z");
  EXPECT_EQ(s.Scene_Libelle(8), "S1 : Sol0");  // on C2 of the top face
  // The load: base at depth 0 in dark red, top 5 m up in magenta, "q1" on P2 of the top.
  const int k = apresCommuns(1);
  EXPECT_EQ(s.Scene_Couleur(k + 1), QBColor(4));
  EXPECT_FLOAT_EQ(s.Scene_Z(k + 1), 0);
  EXPECT_FLOAT_EQ(s.Scene_Z(k + 6), -5);
  EXPECT_EQ(s.Scene_Couleur(k + 6), QBColor(13));
  EXPECT_EQ(s.Scene_Libelle(k + 7), "q1");
  EXPECT_DOUBLE_EQ(*s.Scene_X(k + 7), 10);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(k + 8), 5);
  // Water sign at the default level 0: the line runs along the top face's front edge.
  const int w = k + 18 + 1;
  EXPECT_EQ(s.Scene_Couleur(w), QBColor(9));
  EXPECT_FLOAT_EQ(s.Scene_Z(w), 0);
  EXPECT_DOUBLE_EQ(*s.Scene_X(w), -1);
  EXPECT_DOUBLE_EQ(*s.Scene_X(w + 1), 11);
  // First dash: 0.1 m below, a tenth of the 12 m face each side of its middle.
  EXPECT_FLOAT_EQ(s.Scene_Z(w + 2), 0.1F);
  EXPECT_NEAR(*s.Scene_X(w + 2), 5 - 1.2, 1e-12);
  EXPECT_EQ(s.Scene_Dernier_Point(), k + 18 + 32);
}

TEST(SceneCalvorin, LoadCornersFollowTheAngle) {
  DonneesCalvorin d = uneCouche();
  d.Charges_Calvorin[1] = {"", "2", "3", "0", "10", "5", "90", "-40"};
  const Scene3D s = construit(d);
  const int k = apresCommuns(1);
  EXPECT_NEAR(*s.Scene_X(k + 2), 2, 1e-12);   // P2 = (X, Y + B)
  EXPECT_NEAR(*s.Scene_Y(k + 2), 13, 1e-12);
  EXPECT_NEAR(*s.Scene_X(k + 4), -3, 1e-12);  // P4 = (X - L, Y)
  EXPECT_NEAR(*s.Scene_Y(k + 4), 3, 1e-12);
  EXPECT_FLOAT_EQ(s.Scene_Z(k + 6), 2);       // a negative pressure points down
}

TEST(SceneCalvorin, PointMarkersAndMarkedLoad) {
  DonneesCalvorin d = uneCouche();
  d.Nb_Points_Calvorin = 1;
  // Accepted by the grid but not a plain number: read at its numeric value, no stop.
  d.Points_Calvorin[1] = {"", "4e", "1", "-2-"};
  struct Case {
    ChargeMarquee marque;
    int unites;
    const char* libelle;  // of the marked load, "" for none
  } const cases[] = {
      {{false, true, "1"}, 1000, ""},
      {{true, false, "1"}, 1000, "q1"},
      {{true, true, "1"}, 1000, "q1 =  100 kPa"},
      {{true, true, "1"}, 1, "q1 =  100 MPa"},
      {{true, true, "7"}, 1000, "q7 =  0 kPa"},  // beyond the loads: one black point at the origin
  };
  for (const Case& c : cases) {
    const Scene3D s = construit(d, {.points = true}, c.marque, c.unites);
    SCOPED_TRACE(c.libelle);
    const bool marquee = c.libelle[0] != '\0';
    EXPECT_EQ(s.Scene_Nb_Polylignes(), 1 + 8 + 6 + 1 + 16 + (marquee ? 6 : 0));
    const int p = apresCommuns(1) + 18;
    EXPECT_EQ(s.Scene_Nb_Points(1 + 8 + 6 + 1), 10);
    EXPECT_EQ(s.Scene_Couleur(p + 1), QBColor(12));
    EXPECT_EQ(s.Scene_Libelle(p + 2), "P1");
    EXPECT_DOUBLE_EQ(*s.Scene_X(p + 1), 4);
    EXPECT_NEAR(s.Scene_Z(p + 3) - s.Scene_Z(p + 1), 2 * 5.0 / 45, 1e-6);  // A = 5, half-size A / 45
    EXPECT_FLOAT_EQ((s.Scene_Z(p + 1) + s.Scene_Z(p + 3)) / 2, 2);
    if (!marquee) continue;
    const int m = p + 10;
    EXPECT_EQ(s.Scene_Couleur(m + 1), QBColor(0));
    EXPECT_EQ(s.Scene_Couleur(m + 18), QBColor(0));
    EXPECT_EQ(s.Scene_Libelle(m + 7), c.libelle);
    if (std::string(c.libelle).starts_with("q7")) {
      for (int k = m + 1; k <= m + 18; ++k) {
        EXPECT_DOUBLE_EQ(*s.Scene_X(k), 0);
        EXPECT_FLOAT_EQ(s.Scene_Z(k), 0);
      }
    }
  }
}

TEST(SceneCalvorin, NothingWithoutLayers) {
  DonneesCalvorin d = uneCouche();
  d.Nb_Couches_Calvorin = 0;
  EXPECT_EQ(construit(d).Scene_Dernier_Point(), 0);
}

TEST(SceneCalvorin, MaximumDataFitsTheStore) {
  DonneesCalvorin d;
  Efface_Calvorin(d);
  d.Cote_TN_Calvorin = "0";
  d.Nb_Couches_Calvorin = kMaxCouches;
  for (int i = 1; i <= kMaxCouches; ++i) d.Couches[i].col[kCoteBase] = std::to_string(-i);
  d.Nb_Charges_Calvorin = kMaxCharges;
  for (int k = 1; k <= kMaxCharges; ++k) d.Charges_Calvorin[k] = {"", std::to_string(k), "0", "0", "2", "3", "30", "50"};
  d.Nb_Points_Calvorin = kMaxPoints;
  for (int j = 1; j <= kMaxPoints; ++j) d.Points_Calvorin[j] = {"", std::to_string(j), "1", "-1"};
  const Scene3D s = construit(d, {.couches = true, .charges = true, .points = true}, {true, true, "250"});
  EXPECT_FALSE(s.estPleine());
  EXPECT_EQ(s.Scene_Dernier_Point(), 5329);
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 1631);
}

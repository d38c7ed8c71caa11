#include "calc/dorima/scene_dorima.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/qb_color.h"

using namespace gelva;
using namespace gelva::dorima;
using scene3d::LegendesScene;
using scene3d::Scene3D;

namespace {

// d = 2, d' = 3, reference level 1, two layers based 4 m and 10 m below it, piles 0.6 then
// 1.2 wide, Q1 = 0, water 2 m below the reference.
DonneesDorima maille(double d = 2, double d2 = 3, double q1 = 0) {
  DonneesDorima x;
  Efface_Dorima(x);
  x.Maille_D_Dorima = d;
  x.Maille_D2_Dorima = d2;
  x.Q1_Dorima = q1;
  x.Cote_Reference_Dorima = 1;
  x.Niveau_Nappe_Dorima = -1;
  x.Nb_Couches_Dorima = 2;
  x.Couches[1].col[kCoteBase] = "-3";
  x.Couches[1].col[kDiametre] = "0.6";
  x.Couches[2].col[kCoteBase] = "-9";
  x.Couches[2].col[kDiametre] = "1.2";
  x.Couches[1].refSol = 1;
  return x;
}

Scene3D construit(const DonneesDorima& d, LegendesScene l = {}) {
  Scene3D s;
  scene_dorima(s, l, d, [](int k) { return "Sol" + std::to_string(k); });
  return s;
}

// Points of the common part for n layers: 19 + 5n.
int apresCommuns(int n) { return 19 + 5 * n; }

}  // namespace

TEST(SceneDorima, NinePilesOfTwoLayers) {
  const Scene3D s = construit(maille(), {.couches = true, .pieux = true});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 170);
  EXPECT_EQ(s.Scene_Dernier_Point(), 637);
  EXPECT_FALSE(s.estPleine());
  EXPECT_FLOAT_EQ(s.Scene_Cote_Sol, 1);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, -3);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, 4.5);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z2, 10);
  // The block spans 1.8 d and 1.8 d'; the axes are a tenth of the depth range.
  EXPECT_NEAR(*s.Scene_X(7), -3.6, 1e-12);
  EXPECT_NEAR(*s.Scene_Y(9), 5.4, 1e-12);
  EXPECT_NEAR(*s.Scene_X(2), 1, 1e-12);
  EXPECT_EQ(s.Scene_Libelle(6), "Z");
  EXPECT_EQ(s.Scene_Libelle(8), "S1 : Sol1");
  EXPECT_EQ(s.Scene_Libelle(13), "S2 : Sol0");

  // Pile 1 at (-2, -3): facet 1 of layer 1 from 45 to 90 degrees, radius 0.3.
  const int p = apresCommuns(2);
  EXPECT_EQ(s.Scene_Couleur(p + 1), QBColor(12));
  EXPECT_NEAR(*s.Scene_X(p + 2), -2, 1e-12);
  EXPECT_NEAR(*s.Scene_Y(p + 2), -3 + 0.3, 1e-12);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 2), 0);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 3), 4);
  EXPECT_EQ(s.Scene_Libelle(p + 2), "   P1");
  // Layer 2 of pile 1 starts at depth 4 with the wider shaft.
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 32 + 1), 4);
  EXPECT_FLOAT_EQ(s.Scene_Z(p + 32 + 3), 10);
  EXPECT_NEAR(*s.Scene_Y(p + 32 + 2), -3 + 0.6, 1e-12);
  // Pile 2 follows pile 1 along Y: column 1, row 2, numbered 4.
  EXPECT_NEAR(*s.Scene_Y(p + 64 + 2), 0.3, 1e-12);
  EXPECT_EQ(s.Scene_Libelle(p + 64 + 2), "   P4");

  // Water sign 2 m below the reference.
  const int w = p + 9 * 64 + 1;
  EXPECT_EQ(s.Scene_Couleur(w), QBColor(9));
  EXPECT_FLOAT_EQ(s.Scene_Z(w), 2);
  EXPECT_FLOAT_EQ(s.Scene_Z(w + 2), 2.1F);
}

// The box stands on the ground over the mesh, a quarter of the block's depth high whatever Q1
// is: 20 kPa, 109 kPa as a HALIKO import gives, or 0.109 in MPa draw the same scene, which a
// new value therefore never pushes out of the view fitted to it.
TEST(SceneDorima, Q1DrawsABoxOverTheMesh) {
  const Scene3D s = construit(maille(2, 3, 100), {.charges = true});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 176);
  EXPECT_EQ(s.Scene_Dernier_Point(), 655);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z1, -2.5);
  EXPECT_NEAR(*s.Scene_X(2), 1.25, 1e-12);  // a tenth of the depth range, 12.5
  const int q = apresCommuns(2) + 9 * 64;
  EXPECT_EQ(s.Scene_Couleur(q + 1), QBColor(13));
  EXPECT_NEAR(*s.Scene_X(q + 1), -2.7, 1e-12);
  EXPECT_NEAR(*s.Scene_Y(q + 2), 4.05, 1e-12);
  EXPECT_FLOAT_EQ(s.Scene_Z(q + 6), -2.5);
  EXPECT_EQ(s.Scene_Libelle(q + 10), "Q1");
  EXPECT_EQ(s.Scene_Libelle(q + 5), "");
  // Edges from the top down to the ground.
  EXPECT_FLOAT_EQ(s.Scene_Z(q + 11), -2.5);
  EXPECT_FLOAT_EQ(s.Scene_Z(q + 12), 0);
  // The box within the block's plan: its corners at 1.35 spacings, the block's at 1.8.
  EXPECT_LT(std::abs(*s.Scene_X(q + 1)), std::abs(*s.Scene_X(7)));
  for (const double q1 : {20.0, 109.090909090909, 0.109}) {
    const Scene3D autre = construit(maille(2, 3, q1), {.charges = true});
    ASSERT_EQ(autre.Scene_Dernier_Point(), s.Scene_Dernier_Point()) << q1;
    for (int k = 1; k <= s.Scene_Dernier_Point(); ++k) {
      EXPECT_EQ(autre.Scene_Z(k), s.Scene_Z(k)) << q1 << " point " << k;
      EXPECT_EQ(autre.Scene_X(k), s.Scene_X(k)) << q1 << " point " << k;
    }
  }
}

TEST(SceneDorima, ZeroSpacingsDrawFewerPiles) {
  struct Cas {
    const char* nom;
    double d, d2;
    int piles;
    double x1, y1;  // plan bounds
  };
  const Cas cases[] = {
      {"d' = 0: three piles along X", 2, 0, 3, -3, -0.9},
      {"d = 0: three piles along Y", 0, 3, 3, -0.9, -4.5},
      {"d = d' = 0: one pile", 0, 0, 1, -0.9, -0.9},
      {"negative spacing: no pile", -1, 3, 0, 1.5, -4.5},
  };
  for (const Cas& c : cases) {
    const Scene3D s = construit(maille(c.d, c.d2), {.pieux = true});
    EXPECT_EQ(s.Scene_Nb_Polylignes(), 10 + c.piles * 16 + 16) << c.nom;
    EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, c.x1) << c.nom;
    EXPECT_DOUBLE_EQ(s.Scene_Borne_Y1, c.y1) << c.nom;
  }
  // d = 0: piles 1, 4, 7 on x = 0.
  const Scene3D s = construit(maille(0, 3), {.pieux = true});
  const int p = apresCommuns(2);
  EXPECT_EQ(s.Scene_Libelle(p + 2), "   P1");
  EXPECT_EQ(s.Scene_Libelle(p + 64 + 2), "   P4");
  EXPECT_EQ(s.Scene_Libelle(p + 128 + 2), "   P7");
  EXPECT_NEAR(*s.Scene_X(p + 128 + 2), 0.3 * std::cos(3.14159265358979 / 2), 1e-12);
}

TEST(SceneDorima, AnEmptyFirstWidthReadsAsZero) {
  DonneesDorima d = maille(0, 0);
  d.Couches[1].col[kDiametre] = "";
  const Scene3D s = construit(d);
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 10 + 16 + 16);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, 0);
}

TEST(SceneDorima, NothingWithoutALayer) {
  DonneesDorima d = maille();
  d.Nb_Couches_Dorima = 0;
  EXPECT_EQ(construit(d).Scene_Nb_Polylignes(), 0);
}

TEST(SceneDorima, NinePilesOverTwentyFiveLayersStopAtTheStoresCapacity) {
  DonneesDorima d = maille();
  for (int n : {25, 50}) {
    d.Nb_Couches_Dorima = n;
    for (int i = 1; i <= n; ++i) {
      d.Couches[static_cast<size_t>(i)].col[kCoteBase] = std::to_string(-i);
      d.Couches[static_cast<size_t>(i)].col[kDiametre] = "0.5";
    }
    const Scene3D s = construit(d);
    if (n == 25) {
      EXPECT_FALSE(s.estPleine());
      EXPECT_EQ(s.Scene_Dernier_Point(), 7394 - 18);
    } else {
      EXPECT_TRUE(s.estPleine());
      EXPECT_LE(s.Scene_Dernier_Point(), Scene3D::kMaxPoints);
    }
  }
}

/*
 * Checks the 3D scene of a pile in its soil block, point by point. The scene is a list of
 * polylines over one run of points numbered from 1: first the axes and the ground outline, last
 * the pile. Depths are positive downwards from the head, so a base at -20 is drawn at 20. The
 * tests find points by counting the points of the polylines before them, which ties them to the
 * order in which scene_windaxel adds its parts. The last test goes through SceneBuilders, as a
 * caller holding only a module number would.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/windaxel/scene_windaxel.h"
#include "calc/windaxel/windaxel_exemples.h"
#include "scene3d/scene_builders.h"

using namespace gelva;
using namespace gelva::windaxel;
using gelva::scene3d::LegendesScene;
using gelva::scene3d::Scene3D;
using gelva::scene3d::ScenePoint;

namespace {

constexpr int kCommunes = 8;  // three axes, the ground outline, four block edges

// Reference 0 is the independent layer, and the others are named after their number.
std::string nomSol(int k) { return k == 0 ? "Independante" : "Sol" + std::to_string(k); }

// Two layers, the last base 20 m below the head at 0.
DonneesWindaxel pieu(double diametre, double perimetre) {
  // A perimeter other than zero selects shape 1, but both dimensions are stored, so a case can
  // give a diameter and a perimeter together.
  DonneesWindaxel d;
  d.Forme_Pieu = perimetre != 0 ? 1 : 0;
  d.Diametre_Pieu = diametre;
  d.Perimetre_Pieu = perimetre;
  exemples::couche(d, 1, "-8", "800", "40", "1.1", 1);
  exemples::couche(d, 2, "-20", "1500", "60", "1.2", 0);
  return d;
}

// First point number of polyline i.
int premier(const Scene3D& s, int i) {
  // Points follow each other without gaps from one polyline to the next. The three axes have 2
  // points each, so polyline 4, the ground outline, starts at point 7.
  int k = 1;
  for (int j = 1; j < i; ++j) k += s.Scene_Nb_Points(j);
  return k;
}

// The flag couches switches only the layer labels here, and the other legend settings keep their
// defaults.
Scene3D construit(const DonneesWindaxel& d, const CritereScene& c, bool couches = true) {
  Scene3D s;
  LegendesScene l;
  l.couches = couches;
  scene_windaxel(s, l, d, nomSol, c);
  return s;
}

}  // namespace

TEST(SceneWindaxel, PileShapesAndTips) {
  struct Case {
    const char* what;
    double diametre, perimetre;
    CritereScene critere;
    int polylignes;
    float pointe;
  };
  // The pile shapes come after the 2 layers and the common polylines: 18 facets for a circle, 6
  // polylines for a square, 24 when both dimensions are given. The text of the criterion counts
  // only when its flag is true. With false the pile goes down to the last base, whatever the text
  // says.
  const Case cases[] = {
      {"D 0.6, load criterion: down to the last base", 0.6, 0, {false, "12"}, 2 + kCommunes + 18, 20},
      {"D 0.6, length 12", 0.6, 0, {true, "12"}, 2 + kCommunes + 18, 12},
      {"D 0.6, length 25 passes below the block", 0.6, 0, {true, "25"}, 2 + kCommunes + 18, 25},
      {"an empty length puts the tip at the head", 0.6, 0, {true, ""}, 2 + kCommunes + 18, 0},
      {"P 2: a square shaft", 0, 2, {false, ""}, 2 + kCommunes + 6, 20},
      {"both values: both shapes", 0.6, 2, {true, "12"}, 2 + kCommunes + 24, 12},
  };
  for (const Case& k : cases) {
    const Scene3D s = construit(pieu(k.diametre, k.perimetre), k.critere);
    // The point numbers used below are derived from the polylines, so a wrong count has to stop
    // the test here.
    ASSERT_EQ(s.Scene_Nb_Polylignes(), k.polylignes) << k.what;
    // The block ends at the last base whatever the pile length.
    EXPECT_FLOAT_EQ(s.Scene_Z(premier(s, 6)), 20) << k.what;
    EXPECT_DOUBLE_EQ(s.Scene_Borne_Z2, 20) << k.what;
    // The pile is added last and ends on a tip point, so the last point of the scene gives the tip
    // depth and the pile colour.
    const int dernier = s.Scene_Dernier_Point();
    EXPECT_FLOAT_EQ(s.Scene_Z(dernier), k.pointe) << k.what;
    EXPECT_EQ(s.Scene_Couleur(dernier), QBColor(12)) << k.what;
  }
}

TEST(SceneWindaxel, CircularPileOverTwentyMetres) {
  const Scene3D s = construit(pieu(0.6, 0), {false, ""});
  // Block half-width a quarter of the depth, corners 10 % of the range further out.
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 5);
  // The bounds 5 and -5 span 10 m, so the outline corners lie 1 m further out, at 6 and -6.
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X2, -5);
  EXPECT_DOUBLE_EQ(*s.Scene_X(premier(s, 4)), 6);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(premier(s, 4) + 2), -6);
  // Axis length a tenth of the depth; "Z" on the axis end only.
  EXPECT_DOUBLE_EQ(*s.Scene_X(2), 2);
  EXPECT_FLOAT_EQ(s.Scene_Z(6), 2);
  EXPECT_EQ(s.Scene_Libelle(5), "");
  EXPECT_EQ(s.Scene_Libelle(6), "Z");
  // Facet i spans 20 i to 20 (i + 1) degrees at radius D, head then tip.
  const int f = premier(s, 2 + kCommunes + 1);
  EXPECT_EQ(s.Scene_Nb_Points(2 + kCommunes + 1), 4);
  // The first facet is number 1, hence 20 to 40 degrees, and 18 facets of 20 degrees close the
  // circle. Its four points go round the facet: head at a, head at b, tip at b, tip at a.
  const double a = 20 * std::numbers::pi / 180, b = 40 * std::numbers::pi / 180;
  EXPECT_NEAR(*s.Scene_X(f), 0.6 * std::cos(a), 1e-12);
  EXPECT_NEAR(*s.Scene_Y(f + 1), 0.6 * std::sin(b), 1e-12);
  EXPECT_FLOAT_EQ(s.Scene_Z(f + 1), 0);
  EXPECT_FLOAT_EQ(s.Scene_Z(f + 2), 20);
  EXPECT_NEAR(*s.Scene_X(f + 3), 0.6 * std::cos(a), 1e-12);
}

TEST(SceneWindaxel, SquareShaftOrder) {
  const Scene3D s = construit(pieu(0, 2), {false, ""});
  const int p = 2 + kCommunes;
  // The head and tip outlines take 5 points because the first corner is repeated to close the
  // square, and each of the four edges takes 2. The side is P / 4 = 0.5, so the corners lie at
  // 0.25 from the axis.
  const std::vector<int> comptes = {5, 5, 2, 2, 2, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Scene_Nb_Points(p + 1 + i), comptes[static_cast<size_t>(i)]) << i;
  const int tete = premier(s, p + 1), pointe = premier(s, p + 2);
  const std::vector<std::pair<double, double>> coins = {{0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25},
                                                        {-0.25, -0.25}, {0.25, -0.25}};
  for (int c = 0; c < 5; ++c) {
    EXPECT_DOUBLE_EQ(*s.Scene_X(tete + c), coins[static_cast<size_t>(c)].first) << c;
    EXPECT_DOUBLE_EQ(*s.Scene_Y(tete + c), coins[static_cast<size_t>(c)].second) << c;
    EXPECT_FLOAT_EQ(s.Scene_Z(tete + c), 0) << c;
    EXPECT_FLOAT_EQ(s.Scene_Z(pointe + c), 20) << c;
  }
  // Edges at (h, -h), (h, h), (-h, -h), (-h, h).
  const std::vector<std::pair<double, double>> aretes = {{0.25, -0.25}, {0.25, 0.25}, {-0.25, -0.25}, {-0.25, 0.25}};
  // X is read at the head of the edge and Y at its tip. Both match the same corner because the
  // edges are vertical.
  for (int e = 0; e < 4; ++e) {
    const int k = premier(s, p + 3 + e);
    EXPECT_DOUBLE_EQ(*s.Scene_X(k), aretes[static_cast<size_t>(e)].first) << e;
    EXPECT_DOUBLE_EQ(*s.Scene_Y(k + 1), aretes[static_cast<size_t>(e)].second) << e;
    EXPECT_FLOAT_EQ(s.Scene_Z(k + 1), 20) << e;
  }
}

TEST(SceneWindaxel, LabelsFollowTheLayerBox) {
  std::vector<std::string> avec, sans;
  // The same pile is built with and without layer labels. Labels are collected in point order, so
  // the lists also check that those of the axes come before those of the layers.
  const Scene3D a = construit(pieu(0.6, 0), {false, ""}, true);
  const Scene3D b = construit(pieu(0.6, 0), {false, ""}, false);
  for (int k = 1; k <= a.Scene_Dernier_Point(); ++k)
    if (!a.Scene_Libelle(k).empty()) avec.push_back(a.Scene_Libelle(k));
  for (int k = 1; k <= b.Scene_Dernier_Point(); ++k)
    if (!b.Scene_Libelle(k).empty()) sans.push_back(b.Scene_Libelle(k));
  EXPECT_EQ(avec, (std::vector<std::string>{"X", "Y", "Z", "S1 : Sol1", "S2 : Independante"}));
  EXPECT_EQ(sans, (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST(SceneWindaxel, StoutPileWidensTheBlock) {
  // A 3 m pile over 8 m: a quarter of the depth (2) gives way to 2 D.
  DonneesWindaxel d = pieu(3, 0);
  // Both bases move up, to -4 and -8, so that the levels still go down from layer to layer.
  d.Couches[1].Z = "-8";
  d.Couches[0].Z = "-4";
  EXPECT_DOUBLE_EQ(construit(d, {false, ""}).Scene_Borne_X1, 6);
  d = pieu(0, 40);  // P / 4 = 10 beyond a quarter of 20
  EXPECT_DOUBLE_EQ(construit(d, {false, ""}).Scene_Borne_X1, -30);
}

TEST(SceneWindaxel, RegisteredBuilderRunsForWindaxelOnly) {
  DonneesWindaxel d = pieu(0.6, 0);
  DonneesWindaxel vide;
  const DonneesWindaxel* courant = &d;
  scene3d::SceneBuilders builders;
  // No window: the working criterion, here the length of 12.
  d.Critere_Arret = 2;
  d.Valeur_Critere = 12;
  // The builder gets a function that returns the current data, not the data itself. It captures
  // courant by reference, so each later assignment to courant is seen at the next build without
  // registering again.
  ASSERT_TRUE(builders.enregistre(8, builderWindaxel([&] { return courant; }, nomSol, {})));
  Scene3D s;
  scene3d::construit_scene(s, builders, 8, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 2 + kCommunes + 18);
  EXPECT_FLOAT_EQ(s.Scene_Z(s.Scene_Dernier_Point()), 12);
  // No builder is registered for module 7, so the scene filled just before must come back empty
  // and not keep the old pile.
  scene3d::construit_scene(s, builders, 7, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
  courant = &vide;  // no layer
  scene3d::construit_scene(s, builders, 8, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
  courant = nullptr;
  scene3d::construit_scene(s, builders, 8, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
}

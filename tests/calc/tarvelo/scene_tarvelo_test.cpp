/*
 * Checks the drawing of a footing by reading back the polylines, points, labels and bounds that
 * scene_tarvelo writes into a Scene3D. Points are numbered from 1 through the whole scene, so a
 * polyline's points are reached through the counts of those before it. The tests rely on the
 * drawing order: axes, block, one marker per profile test, slab, column, load and, when there is
 * one, slope. Z is a depth, positive downwards, while the input levels are positive upwards. The
 * last test goes through a registered builder instead of a direct call.
 */
#include "calc/tarvelo/scene_tarvelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace gelva;
using namespace gelva::tarvelo;
using scene3d::LegendesScene;
using scene3d::Scene3D;

namespace {

// The window's defaults: 1 m x 3 m rectangle at -1, ground at 0, tests every metre to -5.
DonneesTarvelo defaut() {
  DonneesTarvelo d;
  d.Largeur_B_Tarvelo = 1;
  d.Longueur_L_Tarvelo = 3;
  d.Cote_Zd_Tarvelo = -1;
  d.Cote_TN_Tarvelo = 0;
  d.Type_Fondation_Tarvelo = 0;
  const char* cotes[] = {"0", "-1", "-2", "-3", "-4", "-5"};
  // Rows are filled from index 1, so level i - 1 of the list goes to row i.
  for (int i = 1; i <= 6; ++i) d.Profil[static_cast<std::size_t>(i)] = {cotes[i - 1], "1000", "10000", 0};
  d.Nb_Profil_Tarvelo = 6;
  d.courant.Charge_Q_Tarvelo = 250.5;
  return d;
}

// Starts from an empty scene, with the legend flags at their defaults unless the caller sets them.
Scene3D construit(const DonneesTarvelo& d, LegendesScene l = {}) {
  Scene3D s;
  scene_tarvelo(s, d, l);
  return s;
}

// First point of polyline `i`.
int premierPoint(const Scene3D& s, int i) {
  // Adds up the points of polylines 1 to i - 1; for i = 1 the loop does not run and the answer is
  // point 1.
  int k = 1;
  for (int j = 1; j < i; ++j) k += s.Scene_Nb_Points(j);
  return k;
}

}  // namespace

TEST(SceneTarvelo, DefaultFootingOnSixTests) {
  const Scene3D s = construit(defaut(), {.couches = true, .charges = true});
  // 3 axes, 6 lines for the block, 6 markers, 6 faces of the slab, 5 of the column and 3 strokes
  // for the load.
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 29);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_X2, 1);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y1, 0);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Y2, 3);
  EXPECT_DOUBLE_EQ(s.Scene_Borne_Z2, 5);
  // Axis 0.1 long (scene size 1), block with a quarter-range margin down to 5.
  EXPECT_NEAR(*s.Scene_X(2), 0.1, 1e-12);
  // A quarter of the 1 m range is 0.25 in X, and a quarter of 3 m is 0.75 in Y, added at both
  // ends.
  EXPECT_DOUBLE_EQ(*s.Scene_X(7), -0.25);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(7), -0.75);
  EXPECT_DOUBLE_EQ(*s.Scene_X(8), 1.25);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(9), 3.75);
  EXPECT_FLOAT_EQ(s.Scene_Z(12), 5);
  for (int k = 7; k <= 24; ++k) EXPECT_EQ(s.Scene_Libelle(k), "") << k;  // no layer name
  // The first marker, labelled with its test.
  EXPECT_EQ(s.Scene_Nb_Points(10), 10);
  EXPECT_EQ(s.Scene_Libelle(26), "z = 0 - pl* = 1000 kPa - Em = 10000 kPa");
  EXPECT_EQ(s.Scene_Couleur(25), QBColor(12));
  // Slab base at 1, top at 0.5 with its two labels; column face at the ground.
  const int dalle = premierPoint(s, 16);
  EXPECT_FLOAT_EQ(s.Scene_Z(dalle), 1);
  EXPECT_FLOAT_EQ(s.Scene_Z(dalle + 5), 0.5f);
  EXPECT_EQ(s.Scene_Libelle(dalle + 6), "B= 1 m");
  EXPECT_EQ(s.Scene_Libelle(dalle + 7), "L= 3 m");
  const int colonne = premierPoint(s, 22);
  EXPECT_EQ(s.Scene_Couleur(colonne), scene3d::kBleuFonce);
  EXPECT_FLOAT_EQ(s.Scene_Z(colonne), 0);
  // Vertical load from the top of the slab, one metre long.
  const int charge = premierPoint(s, 27);
  EXPECT_DOUBLE_EQ(*s.Scene_X(charge), 0.5);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(charge), 1.5);
  // The slab's top at depth 0.5 less 1 m gives -0.5, so this end stands above the ground.
  EXPECT_FLOAT_EQ(s.Scene_Z(charge + 1), -0.5f);
  EXPECT_EQ(s.Scene_Libelle(charge + 1), "Q = 250.5 kN");
  // The last polyline has two points, and nothing is stored after it.
  EXPECT_EQ(s.Scene_Dernier_Point(), premierPoint(s, 29) + 1);
}

// In a project in MN and MPa the markers name those units, the load's as the profile's.
TEST(SceneTarvelo, MarkersNameTheProjectsUnit) {
  DonneesTarvelo d = defaut();
  d.courant.Charge_Q_Tarvelo = 0.25;
  Scene3D s;
  // The last argument, 1, changes the names of the units and not the figures: 1000 is shown as
  // typed.
  scene_tarvelo(s, d, {.couches = true, .charges = true}, 1);
  EXPECT_EQ(s.Scene_Libelle(26), "z = 0 - pl* = 1000 MPa - Em = 10000 MPa");
  EXPECT_EQ(s.Scene_Libelle(premierPoint(s, 27) + 1), "Q = 0.25 MN");
}

TEST(SceneTarvelo, LegendBoxesOffLeaveOnlyAxesAndSizes) {
  const Scene3D s = construit(defaut());
  std::string tous;
  // Labels are gathered in point order, so the expected text also fixes the order of drawing.
  for (int k = 1; k <= s.Scene_Dernier_Point(); ++k)
    if (!s.Scene_Libelle(k).empty()) tous += s.Scene_Libelle(k) + "|";
  EXPECT_EQ(tous, "X|Y|Z|B= 1 m|L= 3 m|");
}

TEST(SceneTarvelo, NothingWithoutProfile) {
  DonneesTarvelo d = defaut();
  d.Nb_Profil_Tarvelo = 0;
  // No point at all, the axes included.
  EXPECT_EQ(construit(d).Scene_Dernier_Point(), 0);
}

TEST(SceneTarvelo, CircleHasEighteenFacetsOfSlabAndColumnCentredOnB) {
  DonneesTarvelo d = defaut();
  d.Type_Fondation_Tarvelo = kTypeCirculaire;
  const Scene3D s = construit(d);
  // The 15 axes, block lines and markers come first as for the rectangle; 18 facets of the slab,
  // 18 of the column and 3 strokes for the load then bring the total to 54.
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 6 + 48);
  const int slab = premierPoint(s, 16);
  EXPECT_EQ(s.Scene_Nb_Points(16), 4);
  EXPECT_EQ(s.Scene_Couleur(slab), QBColor(12));
  // Facet 18 closes the circle on the point at 20 degrees.
  const int dernier = premierPoint(s, 33);
  EXPECT_NEAR(*s.Scene_X(dernier + 1), *s.Scene_X(slab), 1e-12);
  EXPECT_NEAR(*s.Scene_Y(dernier + 1), *s.Scene_Y(slab), 1e-12);
  // Y is centred on B / 2 = 0.5 although L is 3, and the radius is B / 2 too.
  EXPECT_NEAR(*s.Scene_Y(slab) - 0.5, 0.5 * std::sin(20 * M_PI / 180), 1e-12);
  EXPECT_EQ(s.Scene_Couleur(premierPoint(s, 34)), scene3d::kBleuFonce);
}

TEST(SceneTarvelo, SlopeSetsCrestBoundAndDrawsItsFace) {
  DonneesTarvelo d = defaut();
  d.Talus_Tarvelo = true;
  d.Pente_Talus_Tarvelo = 45;
  d.Distance_Talus_Tarvelo = 2;
  // Face level h = -1 + 2 = 1: crest at x = -1, toe at the last test (-5) at x = -6.
  const Scene3D s = construit(d);
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 29 + 3);
  // At 45 degrees one metre of depth is one metre of distance: from level 1 at x = 0 the face
  // meets the ground, 0, at x = -1 and level -5 at x = -6.
  EXPECT_NEAR(s.Scene_Borne_X1, -1, 1e-12);
  EXPECT_NEAR(*s.Scene_X(7), -1, 1e-12);  // no margin on the slope side
  const int face = premierPoint(s, 32);
  EXPECT_NEAR(*s.Scene_X(face), -1, 1e-12);
  EXPECT_NEAR(*s.Scene_X(face + 1), -6, 1e-12);
  EXPECT_FLOAT_EQ(s.Scene_Z(face + 1), 5);
}

TEST(SceneTarvelo, FlatSlopeIsDrawnAsNoSlope) {
  DonneesTarvelo d = defaut();
  d.Talus_Tarvelo = true;
  d.Pente_Talus_Tarvelo = 0;
  d.Distance_Talus_Tarvelo = 2;
  const Scene3D s = construit(d);
  const Scene3D sans = construit(defaut());
  ASSERT_EQ(s.Scene_Nb_Polylignes(), sans.Scene_Nb_Polylignes());
  ASSERT_EQ(s.Scene_Dernier_Point(), sans.Scene_Dernier_Point());
  for (int k = 1; k <= s.Scene_Dernier_Point(); ++k) {
    // Two absent values would compare as equal, so presence is checked before the values.
    ASSERT_TRUE(s.Scene_X(k).has_value()) << k;
    EXPECT_EQ(s.Scene_X(k), sans.Scene_X(k)) << k;
  }
  EXPECT_FALSE(talusDessine(d));
}

TEST(SceneTarvelo, InclinedEccentricLoadMovesTheArrowOnly) {
  DonneesTarvelo d = defaut();
  d.courant.Delta_Tarvelo = 30;
  d.courant.Excentrement_e_Tarvelo = 0.1;
  d.courant.Excentrement_e2_Tarvelo = -0.2;
  const Scene3D s = construit(d);
  EXPECT_DOUBLE_EQ(*s.Scene_X(25), 0.5);  // markers stay on the axis
  const int charge = premierPoint(s, 27);
  // The centre, 0.5 and 1.5, moves by e = 0.1 in X and by e' = -0.2 in Y.
  EXPECT_DOUBLE_EQ(*s.Scene_X(charge), 0.6);
  EXPECT_DOUBLE_EQ(*s.Scene_Y(charge), 1.3);
  EXPECT_NEAR(*s.Scene_X(charge + 1), 0.6 + std::sin(M_PI / 6), 1e-12);
  // Z is compared at single precision, hence a wider tolerance than for X.
  EXPECT_NEAR(s.Scene_Z(charge + 1), 0.5 - std::cos(M_PI / 6), 1e-6);
  // End of a stroke of the arrow's head: 0.1 long and at 10 degrees, that is 20 less than the
  // load's 30.
  EXPECT_NEAR(*s.Scene_X(charge + 3), 0.6 + 0.1 * std::sin(M_PI / 18), 1e-12);
}

TEST(SceneTarvelo, BuilderRunsOnlyForTheCurrentModuleWithData) {
  DonneesTarvelo d = defaut();
  scene3d::SceneBuilders b;
  // The builder gets at d through a captured reference, so d must outlive the registered builder.
  b.enregistre(moduleNumber(ModuleId::Tarvelo), builderTarvelo([&d] { return &d; }));
  Scene3D s;
  scene3d::construit_scene(s, b, moduleNumber(ModuleId::Tarvelo), {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 29);
  // A module with no builder registered here leaves an empty scene, which shows that the 29
  // polylines of the run before are cleared.
  scene3d::construit_scene(s, b, moduleNumber(ModuleId::Windaxel), {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
}

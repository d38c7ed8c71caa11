/*
 * Checks the limits of the scene store: when it refuses a polyline, what reading outside its
 * content gives, and what a reset clears. The capacity cases rest on room for 7500 points and 2500
 * polylines, whichever runs out first.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "scene3d/scene_store.h"

using namespace gelva;
using namespace gelva::scene3d;

namespace {

std::vector<ScenePoint> polyligne(int n, const std::string& libelle = {}) {
  std::vector<ScenePoint> pts;
  for (int k = 0; k < n; ++k) pts.push_back(pointScene(k, k, k, QBColor(1), libelle));
  return pts;
}

// Ties the counts per polyline to the point total, so a refused polyline that left a count behind
// would show.
int sommeDesComptes(const Scene3D& s) {
  int somme = 0;
  for (int i = 1; i <= s.Scene_Nb_Polylignes(); ++i) somme += s.Scene_Nb_Points(i);
  return somme;
}

}  // namespace

TEST(SceneStore, StopsCleanlyAtCapacity) {
  // In the second case 7 x 1071 = 7497 leaves three places: four points are refused, and the
  // single point tried next would have fitted.
  struct Case {
    const char* name;
    int taille;     // points per polyline while filling
    int nombre;     // polylines appended while filling
    int suivante;   // size of the polyline that must be refused
    int points, polylignes;
  } cases[] = {
      {"points full", 3, 2500, 1, 7500, 2500},
      {"points nearly full, next too long", 7, 1071, 4, 7497, 1071},
      {"polylines full", 1, 2500, 1, 2500, 2500},
  };
  for (const auto& c : cases) {
    Scene3D s;
    for (int i = 0; i < c.nombre; ++i) ASSERT_TRUE(s.ajoutePolyligne(polyligne(c.taille))) << c.name;
    // Filling to the exact limit does not mark the store full; the first refusal does.
    EXPECT_FALSE(s.estPleine()) << c.name;
    EXPECT_FALSE(s.ajoutePolyligne(polyligne(c.suivante))) << c.name;
    // Once refused, nothing more goes in, not even what would fit: the store stays a prefix.
    EXPECT_FALSE(s.ajoutePolyligne(polyligne(1))) << c.name;
    EXPECT_TRUE(s.estPleine()) << c.name;
    EXPECT_EQ(s.Scene_Dernier_Point(), c.points) << c.name;
    EXPECT_EQ(s.Scene_Nb_Polylignes(), c.polylignes) << c.name;
    EXPECT_EQ(sommeDesComptes(s), c.points) << c.name;
  }
}

TEST(SceneStore, SlotsOutsideTheSceneReadEmpty) {
  Scene3D s;
  s.ajoutePolyligne(polyligne(2, "a"));
  EXPECT_FALSE(s.ajoutePolyligne(std::vector<ScenePoint>{}));
  EXPECT_FALSE(s.estPleine());
  // Below the first slot, just after the two stored points, and beyond the capacity.
  for (int k : {0, 3, 7501}) {
    EXPECT_FALSE(s.Scene_X(k).has_value()) << k;
    EXPECT_FALSE(s.Scene_Y(k).has_value()) << k;
    EXPECT_EQ(s.Scene_Z(k), 0) << k;
    EXPECT_EQ(s.Scene_Couleur(k), 0) << k;
    EXPECT_EQ(s.Scene_Libelle(k), "") << k;
  }
  for (int i : {0, 2, 2501}) EXPECT_EQ(s.Scene_Nb_Points(i), 0) << i;
}

TEST(SceneStore, ResetEmptiesEverythingAndAcceptsAgain) {
  Scene3D s;
  for (int i = 0; i < 2500; ++i) s.ajoutePolyligne(polyligne(3, "old"));
  // Refused for lack of room, which is what marks the store full; vide must lift that mark or the
  // last append would fail.
  s.ajoutePolyligne(polyligne(1));
  s.Scene_Cote_Sol = 12;
  s.Scene_Etendue_Z = 4;
  ASSERT_TRUE(s.estPleine());
  s.vide();
  EXPECT_EQ(s.Scene_Dernier_Point(), 0);
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
  EXPECT_EQ(s.Scene_Libelle(1), "");
  EXPECT_EQ(s.Scene_Cote_Sol, 0);
  EXPECT_EQ(s.Scene_Etendue_Z, 0);
  EXPECT_TRUE(s.ajoutePolyligne(polyligne(2)));
}

// Red sits in the low byte and blue in the high one: 8388608 is 0x800000, dark blue. Indexes
// outside 0 to 15 give 0, black.
TEST(SceneStore, QBColorPalette) {
  EXPECT_EQ(QBColor(1), 8388608);
  EXPECT_EQ(QBColor(4), 0x000080);
  EXPECT_EQ(QBColor(12), 0x0000FF);
  EXPECT_EQ(QBColor(15), 0xFFFFFF);
  EXPECT_EQ(QBColor(16), 0);
  EXPECT_EQ(QBColor(-1), 0);
}

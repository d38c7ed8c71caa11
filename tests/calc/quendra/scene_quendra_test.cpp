/*
 * Checks the wireframe that scene_quendra draws for a group of piles, by polyline and point
 * counts, end coordinates and labels. Each test builds its data with pieux or a default
 * DonneesQuendra and draws into a fresh Scene3D. It then finds drawn parts by rank through fin and
 * compares them with pres. These ranks follow the drawing order, so a polyline added or moved in
 * the builder shifts the expected numbers in several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/quendra/scene_quendra.h"

using namespace gelva;
using namespace gelva::quendra;

namespace {

DonneesQuendra pieux(std::initializer_list<std::array<const char*, 4>> p) {
  DonneesQuendra d;
  int i = 0;
  for (const auto& v : p) {
    // Pre-increment puts the first pile in slot 1; slot 0 stays unused and the final i is also the
    // pile count.
    Pieu& q = d.Pieux[static_cast<size_t>(++i)];
    q.X = v[0];
    q.Y = v[1];
    q.Colonne4 = v[2];
    q.Colonne5 = v[3];
  }
  d.Nb_Pieux_Quendra = i;
  return d;
}

// The point that ends polyline `ligne` (from 1).
const scene3d::ScenePoint& fin(const scene3d::Scene3D& s, int ligne) {
  // Points are numbered from 1 across the whole scene, so the sum of the point counts up to
  // `ligne` is the rank of its last point.
  int k = 0;
  for (int l = 1; l <= ligne; ++l) k += s.Scene_Nb_Points(l);
  return s.point(k);
}

// x and y are dereferenced, so the point must hold both; z is a plain value, compared with a wider
// tolerance.
void pres(const scene3d::ScenePoint& p, double x, double y, double z, const char* what) {
  EXPECT_NEAR(*p.x, x, 1e-9) << what;
  EXPECT_NEAR(*p.y, y, 1e-9) << what;
  EXPECT_NEAR(p.z, z, 1e-5) << what;
}

}  // namespace

TEST(SceneQuendra, NothingWithoutAPile) {
  scene3d::Scene3D s;
  scene_quendra(s, {}, DonneesQuendra{}, "1", "X");
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
}

TEST(SceneQuendra, OneVerticalPileAtTheOrigin) {
  scene3d::Scene3D s;
  scene_quendra(s, {}, pieux({{"0", "0", "0", "0"}}), "1", "X");
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 13);
  EXPECT_EQ(s.Scene_Dernier_Point(), 32);
  EXPECT_EQ(s.Scene_Etendue_X, 2);
  EXPECT_EQ(s.Scene_Etendue_Z, 5);
  pres(fin(s, 1), 0.5, 0, 0, "X axis");
  EXPECT_EQ(fin(s, 1).libelle, "X");
  pres(fin(s, 2), 0, 0, 0.5, "Z axis");
  // The block overhangs the bounds by a fifth of the extent: 1 + 0.2 * 2 = 1.4.
  pres(s.point(7), -1.4, -1.4, 0, "block corner");
  pres(s.point(9), 1.4, 1.4, 0, "block corner");
  pres(s.point(12), -1.4, -1.4, 5, "block base");
  pres(fin(s, 10), 1.0 / 3, 0, 0, "local x");
  EXPECT_EQ(fin(s, 10).libelle, "x1");
  pres(fin(s, 11), 0, -1.0 / 3, 0, "local y");
  pres(fin(s, 12), 0, 0, 5, "toe");
  // With default legends the pile's name is blank, yet its local axes keep their labels.
  EXPECT_EQ(fin(s, 12).libelle, "");
  pres(fin(s, 13), 0, 0, 1.0 / 3, "local z");
  EXPECT_EQ(fin(s, 13).libelle, "z1");
}

TEST(SceneQuendra, AnInclinedPileIsMirroredInY) {
  scene3d::Scene3D s;
  scene3d::LegendesScene l;
  l.pieux = true;
  l.couches = true;
  scene_quendra(s, l, pieux({{"2", "3", "30", "90"}}), "1", "X");
  EXPECT_EQ(s.Scene_Borne_Y1, -1);
  EXPECT_NEAR(s.Scene_Borne_Y2, 5.5, 1e-9);
  EXPECT_NEAR(s.Scene_Etendue_Y, 6.5, 1e-9);
  // A 5 long pile tilted 30 degrees reaches y = 3 + 5 * sin 30 = 5.5, drawn as -5.5; the bounds
  // above keep the unmirrored sign.
  pres(fin(s, 12), 2, -5.5, 5 * std::cos(std::numbers::pi / 6), "toe");
  EXPECT_EQ(fin(s, 12).libelle, "P1");
  // The overhang is 0.2 * 6.5 = 1.3, giving -5.5 - 1.3 = -6.8 and 1 + 1.3 = 2.3.
  EXPECT_NEAR(*s.point(7).y, -6.8, 1e-9);
  EXPECT_NEAR(*s.point(9).y, 2.3, 1e-9);
  EXPECT_EQ(s.point(8).libelle, "S1");
}

TEST(SceneQuendra, NinePilesAndTheHeadForcesOfTheCaseShown) {
  DonneesQuendra d = pieux({{"-2", "-2", "0", "0"}, {"0", "-2", "0", "0"}, {"2", "-2", "0", "0"},
                            {"-2", "0", "0", "0"},  {"0", "0", "0", "0"},  {"2", "0", "0", "0"},
                            {"-2", "2", "0", "0"},  {"0", "2", "0", "0"},  {"2", "2", "0", "0"}});
  d.Nb_Cas_Charges_Quendra = 1;
  // Slot 0 is unused; the labels below pair slots 1 and 4 for X, 3 and 2 for Y, 5 and 6 for Z.
  d.Efforts_Tete_Quendra[1] = {"", "100", "20", "50", "10", "1000", "0"};
  scene3d::Scene3D s;
  scene_quendra(s, {}, d, "1", "X");
  // Each pile adds 4 polylines and 8 points to the single-pile scene: 13 + 8 * 4 = 45 and 32 + 8 *
  // 8 = 96.
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 45);
  EXPECT_EQ(s.Scene_Dernier_Point(), 96);
  pres(s.point(7), -2.8, -2.8, 0, "block corner");

  scene3d::LegendesScene l;
  l.effortsMoments = true;
  struct Case {
    std::string cas;
    std::string x, y, z;
  };
  // "0.6" selects case 1; numbers outside the cases still draw the arrows, with blank values.
  const Case cases[] = {
      {"1", "Tx =100 kN - Mx =10 kN.m", "Ty =50 kN - My =20 kN.m", "Tz =1000 kN - Mz =0 kN.m"},
      {"0.6", "Tx =100 kN - Mx =10 kN.m", "Ty =50 kN - My =20 kN.m", "Tz =1000 kN - Mz =0 kN.m"},
      {"2", "Tx = kN - Mx = kN.m", "Ty = kN - My = kN.m", "Tz = kN - Mz = kN.m"},
      {"51", "Tx = kN - Mx = kN.m", "Ty = kN - My = kN.m", "Tz = kN - Mz = kN.m"},
      {"-3", "Tx = kN - Mx = kN.m", "Ty = kN - My = kN.m", "Tz = kN - Mz = kN.m"},
  };
  for (const auto& c : cases) {
    scene3d::Scene3D f;
    scene_quendra(f, l, d, c.cas, "X");
    // Forces add 9 polylines, three per axis; the assertion stops the test before fin asks for
    // ranks that do not exist.
    ASSERT_EQ(f.Scene_Nb_Polylignes(), 54) << c.cas;
    EXPECT_EQ(f.Scene_Dernier_Point(), 114) << c.cas;
    EXPECT_EQ(fin(f, 46).libelle, c.x) << c.cas;
    EXPECT_EQ(fin(f, 49).libelle, c.y) << c.cas;
    EXPECT_EQ(fin(f, 52).libelle, c.z) << c.cas;
    pres(fin(f, 46), 2, 0, 0, "X arrow");
  }
  // No case shown (its row gone from the window): no forces at all, not those of an empty case.
  for (const char* aucun : {"", " "}) {
    scene3d::Scene3D f;
    scene_quendra(f, l, d, aucun, "X");
    EXPECT_EQ(f.Scene_Nb_Polylignes(), 45) << '"' << aucun << '"';
  }
}

// Values that are not numbers are read by their leading number: the builder draws every pile.
TEST(SceneQuendra, PileValuesReadByTheirLeadingNumber) {
  scene3d::Scene3D s;
  scene_quendra(s, {}, pieux({{"1", "", "0", "0"}, {"abc", "2m", "0", "0"}}), "1", "X");
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 17);
  // The second pile's toe is 4 polylines after the first's, at 12 + 4; "abc" reads as 0 and "2m"
  // as 2, mirrored to -2.
  pres(fin(s, 16), 0, -2, 5, "second toe");
}

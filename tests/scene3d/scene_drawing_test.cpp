/*
 * Checks how a stored scene becomes strokes: which points are joined, what colour and label a
 * stroke carries, and where its ends land once projected and centred. Each test fills a Scene3D by
 * hand and compares what the drawing functions return. Point numbers start at 1 and run on across
 * polylines, so expected pairs are positions in the whole store.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scene3d/common_elements.h"
#include "scene3d/scene_drawing.h"

using namespace gelva;
using namespace gelva::scene3d;

namespace {

// A store of polylines with the given counts; point k lies at x = k.
Scene3D sceneDeComptes(const std::vector<int>& comptes) {
  Scene3D s;
  // Not reset between polylines, so k equals the point's number in the store: counts {5, 2} give
  // points 1 to 5, then 6 and 7.
  int k = 0;
  for (int n : comptes) {
    std::vector<ScenePoint> pts;
    for (int j = 0; j < n; ++j) {
      ++k;
      pts.push_back(pointScene(k, 0, 0, QBColor(k % 16)));
    }
    s.ajoutePolyligne(pts);
  }
  return s;
}

using Paires = std::vector<std::pair<int, int>>;

Paires paires(const std::vector<Trait>& traits) {
  Paires r;
  for (const Trait& t : traits) r.emplace_back(t.de, t.a);
  return r;
}

}  // namespace

TEST(SceneDrawing, StrokesOfEachPointCount) {
  // Counts of 5 and 1 get a stroke from the last point to the first of the next polyline; 2, 4 and
  // 10 stay open. With {5, 2} the extra stroke is 5 to 6, while in {2, 5} point 7 ends the store
  // and starts none.
  struct Case {
    const char* name;
    std::vector<int> comptes;
    Paires traits;
  } cases[] = {
      {"two points", {2, 2}, {{1, 2}, {3, 4}}},
      {"four points stay open", {4, 2}, {{1, 2}, {2, 3}, {3, 4}, {5, 6}}},
      {"ten points stay open", {10, 2},
       {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {11, 12}}},
      {"five points close onto the next", {5, 2}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}},
      {"one point", {1, 2}, {{1, 2}, {2, 3}}},
      {"last polyline has nothing to close onto", {2, 5}, {{1, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}},
      {"empty store", {}, {}},
  };
  for (const auto& c : cases) {
    const Scene3D s = sceneDeComptes(c.comptes);
    EXPECT_EQ(paires(traitsScene(s)), c.traits) << c.name;
  }
}

TEST(SceneDrawing, StrokeColourIsThatOfItsFirstPoint) {
  const Scene3D s = sceneDeComptes({5, 2});
  // Covers the joining stroke 5 to 6 too: it keeps point 5's colour although it ends in the next
  // polyline.
  for (const Trait& t : traitsScene(s)) EXPECT_EQ(t.couleur, QBColor(t.de % 16)) << t.de;
}

TEST(SceneDrawing, LabelsShownAtTheStrokesFarEnd) {
  const std::string soixante(60, 'a');
  std::string accents;
  for (int i = 0; i < 60; ++i) accents += "\xC3\xA9";  // 60 characters, 120 bytes
  // In a two-point line an empty first label gives way to the second; blanks count as a label,
  // which trimming then empties. The outline has no such fallback: its stroke 3 to 4 stays
  // unlabelled although point 4 has a name.
  struct Case {
    const char* name;
    int compte;
    std::vector<std::string> libelles;  // labels of the polyline's points
    std::vector<std::string> attendus;  // label of each of its strokes
  } cases[] = {
      {"axis with its letter at the end", 2, {"", "X"}, {"X"}},
      {"axis with its letter at the origin", 2, {"Z", ""}, {"Z"}},
      {"first point wins", 2, {"A", "B"}, {"A"}},
      {"blank first point does not fall back", 2, {"  ", "B"}, {""}},
      {"trimmed", 2, {"  S1 : Argile  ", ""}, {"S1 : Argile"}},
      {"cut at 50", 2, {soixante, ""}, {std::string(50, 'a')}},
      {"cut at 50 characters, not bytes", 2, {accents, ""}, {accents.substr(0, 100)}},
      {"fallback cut too", 2, {"", soixante}, {std::string(50, 'a')}},
      {"outline", 5, {"", "", "", "S2 : Limon", ""}, {"", "", "", "S2 : Limon", ""}},
      {"last point of an open line never shows", 4, {"a", "b", "c", "d"}, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    Scene3D s;
    std::vector<ScenePoint> pts;
    for (int j = 0; j < c.compte; ++j) pts.push_back(pointScene(j, 0, 0, 0, c.libelles[static_cast<std::size_t>(j)]));
    s.ajoutePolyligne(pts);
    // Gives the five-point outline a point to close onto, hence its fifth stroke. This line's own
    // stroke comes last, and the loop below leaves it out.
    s.ajoutePolyligne({pointScene(0, 0, 0, 0), pointScene(0, 0, 0, 0)});
    std::vector<std::string> vus;
    const auto traits = traitsScene(s);
    for (std::size_t t = 0; t + 1 < traits.size(); ++t) vus.push_back(traits[t].libelle);
    EXPECT_EQ(vus, c.attendus) << c.name;
  }
}

TEST(SceneDrawing, PointWithoutAbscissaAtAPolylinesNumberEndsTheDrawing) {
  ElementsCommunsEntree e;
  e.couches = {{"-10", "Argile"}};
  e.borneX2 = e.borneY2 = 1;
  e.borneZ2 = 10;
  Scene3D complete;
  ajouteElementsCommuns(complete, e, false);
  // The same store with no abscissa on point 7 (a block corner that could not be computed).
  Scene3D s;
  int k = 0;
  for (int i = 1; i <= complete.Scene_Nb_Polylignes(); ++i) {
    std::vector<ScenePoint> pts;
    for (int j = 0; j < complete.Scene_Nb_Points(i); ++j) {
      ScenePoint p = complete.point(++k);
      // The axes take points 1 to 6, so this is the top face's first corner. The drawing stops not
      // at that face but at polyline 7, whose number matches the point without x.
      if (k == 7) p.x.reset();
      pts.push_back(p);
    }
    s.ajoutePolyligne(pts);
  }
  const auto traits = traitsScene(s);
  // Axes, top face, base outline and the first vertical edge: polylines 1 to 6.
  ASSERT_EQ(traits.size(), 3u + 5u + 5u + 1u);
  EXPECT_EQ(traits.back().de, 17);
  EXPECT_EQ(traitsScene(complete).size(), 3u + 5u + 5u + 4u);
}

TEST(SceneDrawing, VerticalCentringFollowsTheDarkBluePoints) {
  // The offset is half the height spanned, not the middle level: from -4 to 10 it is 14 / 2 = 7,
  // where the middle would be 3. The first point opens the range and dark-blue points widen it, so
  // without any it stays 0.
  struct Case {
    const char* name;
    std::vector<ScenePoint> points;
    double decalage;
  } cases[] = {
      {"block from 0 to 10", {pointScene(0, 0, 0, QBColor(1)), pointScene(0, 0, 10, QBColor(1))}, 5},
      {"other colours do not count",
       {pointScene(0, 0, 0, QBColor(1)), pointScene(0, 0, 10, QBColor(1)), pointScene(0, 0, 50, QBColor(12))}, 5},
      {"the first point counts whatever its colour",
       {pointScene(0, 0, -4, QBColor(4)), pointScene(0, 0, 2, QBColor(1)), pointScene(0, 0, 10, QBColor(1))}, 7},
      {"no dark blue", {pointScene(0, 0, 3, QBColor(4)), pointScene(0, 0, 9, QBColor(4))}, 0},
  };
  for (const auto& c : cases) {
    Scene3D s;
    s.ajoutePolyligne(c.points);
    EXPECT_DOUBLE_EQ(decalageVertical(s), c.decalage) << c.name;
  }
  EXPECT_EQ(decalageVertical(Scene3D{}), 0);
}

TEST(SceneDrawing, ProjectionAtThePlaneViews) {
  struct Case {
    const char* name;
    Angles angles;
    double x, y, z, u, v;
  } cases[] = {
      {"XoY, plan", {0, 0, 0}, 1, 2, 3, 1, 2},
      {"XoZ", {-190, -90, 0}, 1, 2, 3, -3, -0.174 * 1 - 0.985 * 2},
      {"YoZ, depth downwards", {-90, 0, 0}, 1, 2, 3, 1, 3},
      {"turn about z only", {0, 0, 90}, 1, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    const PointEcran p = Projection(c.angles)(c.x, c.y, c.z);
    EXPECT_NEAR(p.u, c.u, 2e-3) << c.name;
    EXPECT_NEAR(p.v, c.v, 2e-3) << c.name;
  }
}

TEST(SceneDrawing, DrawnStrokesAreProjectedAndCentred) {
  Scene3D s;
  s.ajoutePolyligne({pointScene(0, 0, 0, QBColor(1), "haut"), pointScene(4, 0, 10, QBColor(1))});
  // Heights 0 and 10 give an offset of 5, which is taken off v: the ends land at -5 and 5.
  const auto traits = rotation(s, {-90, 0, 0});  // u = x, v = z
  ASSERT_EQ(traits.size(), 1u);
  EXPECT_NEAR(traits[0].u1, 0, 1e-3);
  EXPECT_NEAR(traits[0].v1, -5, 1e-3);
  EXPECT_NEAR(traits[0].u2, 4, 1e-3);
  EXPECT_NEAR(traits[0].v2, 5, 1e-3);
  EXPECT_EQ(traits[0].couleur, QBColor(1));
  EXPECT_EQ(traits[0].libelle, "haut");
}

/*
 * Checks the axes and layered block that ajouteElementsCommuns draws into a Scene3D, by reading
 * the scene back point by point. Inputs start from the uneCouche fixture, and each test changes
 * just the fields it is about. The assertions lean on a fixed drawing order: three axes, one
 * closed outline per level from the ground down, then four vertical edges. Points and polylines
 * are numbered from 1 in that order, so inserting or moving a polyline shifts the indices used
 * throughout. The last test reaches the same drawing through SceneBuilders and construit_scene.
 */
#include <gtest/gtest.h>

#include "scene3d/scene_fixtures.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "scene3d/common_elements.h"

using namespace gelva;
using namespace gelva::scene3d;

namespace {

using essais::uneCouche;

// Replaces only the layers, so the ground level and plan bounds stay those of uneCouche; the last
// base is at -10.
ElementsCommunsEntree troisCouches() {
  ElementsCommunsEntree e = uneCouche();
  e.couches = {{"-4", "Remblai"}, {"-7", "Limon"}, {"-10", "Craie"}};
  return e;
}

// Points per polyline in drawing order, which pins how the points are grouped as well as their
// total.
std::vector<int> comptes(const Scene3D& s) {
  std::vector<int> r;
  for (int i = 1; i <= s.Scene_Nb_Polylignes(); ++i) r.push_back(s.Scene_Nb_Points(i));
  return r;
}

struct Attendu {
  double x, y, z;
  Couleur couleur;
  std::string libelle;
};

}  // namespace

TEST(CommonElements, OneLayerWorkedExample) {
  Scene3D s;
  const auto r = ajouteElementsCommuns(s, uneCouche(), true);
  ASSERT_TRUE(r.has_value());
  // Three axes of 2 points, the top and bottom outlines of 5 (the first corner is repeated to
  // close them), then four edges of 2: 6 + 10 + 8 = 24.
  EXPECT_EQ(comptes(s), (std::vector<int>{2, 2, 2, 5, 5, 2, 2, 2, 2}));
  ASSERT_EQ(s.Scene_Dernier_Point(), 24);
  EXPECT_DOUBLE_EQ(r->longueurAxes, 1);  // the negative plan ranges give way to the depth 10
  EXPECT_DOUBLE_EQ(s.Scene_Etendue_X, -5);
  EXPECT_DOUBLE_EQ(s.Scene_Etendue_Z, 10);

  const Couleur rouge = QBColor(4), bleu = QBColor(1);
  const std::array<Attendu, 24> attendus = {{
      {0, 0, 0, rouge, ""}, {1, 0, 0, rouge, "X"},
      {0, 0, 0, rouge, ""}, {0, 1, 0, rouge, "Y"},
      {0, 0, 0, rouge, "Z"}, {0, 0, 1, rouge, ""},
      // With the first plan bounds above the second, C1 is the (+, +) corner.
      {3, 3, 0, bleu, ""}, {-3, 3, 0, bleu, ""}, {-3, -3, 0, bleu, ""}, {3, -3, 0, bleu, "S1 : Argile"},
      {3, 3, 0, bleu, ""},
      {3, 3, 10, bleu, ""}, {-3, 3, 10, bleu, ""}, {-3, -3, 10, bleu, ""}, {3, -3, 10, bleu, ""},
      {3, 3, 10, bleu, ""},
      {3, 3, 0, bleu, ""}, {3, 3, 10, bleu, ""}, {-3, 3, 0, bleu, ""}, {-3, 3, 10, bleu, ""},
      {-3, -3, 0, bleu, ""}, {-3, -3, 10, bleu, ""}, {3, -3, 0, bleu, ""}, {3, -3, 10, bleu, ""},
  }};
  // Scene points count from 1 and the array from 0, hence k - 1. Depth is compared in single
  // precision, unlike x and y.
  for (int k = 1; k <= 24; ++k) {
    const Attendu& a = attendus[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(*s.Scene_X(k), a.x, 1e-12) << k;
    EXPECT_NEAR(*s.Scene_Y(k), a.y, 1e-12) << k;
    EXPECT_FLOAT_EQ(s.Scene_Z(k), static_cast<float>(a.z)) << k;
    EXPECT_EQ(s.Scene_Couleur(k), a.couleur) << k;
    EXPECT_EQ(s.Scene_Libelle(k), a.libelle) << k;
  }
}

// A layer's name sits on the outline of its top, so names are 5 points apart and the lowest
// outline has none. Moving them to the second corner turns 10, 15, 20 into 8, 13, 18.
TEST(CommonElements, LayerNamesFollowTheLegendAndTheModulesCorner) {
  struct Case {
    const char* name;
    bool couches;
    bool nomsSurC2;
    bool lettreZEnBout;
    std::vector<std::pair<int, std::string>> libelles;  // every labelled point
  } cases[] = {
      {"usual corner", true, false, false,
       {{2, "X"}, {4, "Y"}, {5, "Z"}, {10, "S1 : Remblai"}, {15, "S2 : Limon"}, {20, "S3 : Craie"}}},
      {"second corner, Z at the end", true, true, true,
       {{2, "X"}, {4, "Y"}, {6, "Z"}, {8, "S1 : Remblai"}, {13, "S2 : Limon"}, {18, "S3 : Craie"}}},
      {"layers unticked", false, false, false, {{2, "X"}, {4, "Y"}, {5, "Z"}}},
  };
  for (const auto& c : cases) {
    ElementsCommunsEntree e = troisCouches();
    e.options.nomsSurC2 = c.nomsSurC2;
    e.options.lettreZEnBout = c.lettreZEnBout;
    Scene3D s;
    ajouteElementsCommuns(s, e, c.couches);
    // Three layers need four outlines: 6 + 4 * 5 + 8 = 34 points. The totals hold for the unticked
    // case too, since that flag removes the names and not the geometry.
    ASSERT_EQ(s.Scene_Dernier_Point(), 34) << c.name;  // 19 + 5N
    ASSERT_EQ(s.Scene_Nb_Polylignes(), 11) << c.name;  // N + 8
    std::vector<std::pair<int, std::string>> vus;
    for (int k = 1; k <= s.Scene_Dernier_Point(); ++k) {
      if (!s.Scene_Libelle(k).empty()) vus.emplace_back(k, s.Scene_Libelle(k));
    }
    EXPECT_EQ(vus, c.libelles) << c.name;
  }
}

// The axis length is a tenth of the larger of two values: the smaller plan range, and the depth
// range over diviseurProfondeur. For "smaller plan range" that is max(5, 15 / 5) / 10 = 0.5.
// Margins are fractions of the signed range, so reversed bounds still widen the block: 2.5 - 0.1 *
// (-5) = 3.
TEST(CommonElements, AxisLengthAndBlockFromTheBounds) {
  struct Case {
    const char* name;
    double x1, x2, y1, y2, z1, z2;
    OptionsElementsCommuns options;
    double longueur, xa, xb, ya, yb;
  } cases[] = {
      {"reversed plan bounds", 2.5, -2.5, 2.5, -2.5, 0, 10, {}, 1, 3, -3, 3, -3},
      {"smaller plan range", 0, 10, 0, 5, -5, 10, {.diviseurProfondeur = 5}, 0.5, -1, 11, -0.5, 5.5},
      {"depth beats the plan", 0, 10, 0, 1, -4.605, 10, {.margeYBas = 0.25, .margeYHaut = 0.25},
       1.4605, -1, 11, -0.25, 1.25},
      {"equal plan ranges", 0, 4, 0, 4, 0, 2, {}, 0.4, -0.4, 4.4, -0.4, 4.4},
      {"no margin on one side", 0, 1, 0, 3, 0, 5,
       {.margeXBas = 0, .margeXHaut = 0.25, .margeYBas = 0.25, .margeYHaut = 0.25, .diviseurProfondeur = 5},
       0.1, 0, 1.25, -0.75, 3.75},
  };
  for (const auto& c : cases) {
    ElementsCommunsEntree e = uneCouche();
    e.borneX1 = c.x1, e.borneX2 = c.x2, e.borneY1 = c.y1, e.borneY2 = c.y2;
    e.borneZ1 = c.z1, e.borneZ2 = c.z2;
    e.options = c.options;
    Scene3D s;
    const auto r = ajouteElementsCommuns(s, e, false);
    ASSERT_TRUE(r.has_value()) << c.name;
    EXPECT_NEAR(r->longueurAxes, c.longueur, 1e-12) << c.name;
    EXPECT_NEAR(*s.Scene_X(2), c.longueur, 1e-12) << c.name;
    EXPECT_NEAR(r->xa, c.xa, 1e-12) << c.name;
    EXPECT_NEAR(r->xb, c.xb, 1e-12) << c.name;
    EXPECT_NEAR(r->ya, c.ya, 1e-12) << c.name;
    EXPECT_NEAR(r->yb, c.yb, 1e-12) << c.name;
    // Points 7 and 9 are opposite corners of the top outline, so they tie the returned bounds to
    // what is drawn.
    EXPECT_NEAR(*s.Scene_X(7), c.xa, 1e-12) << c.name;
    EXPECT_NEAR(*s.Scene_Y(9), c.yb, 1e-12) << c.name;
  }
}

// Depth is the ground level minus the base, positive downwards: "12.5 m" and "2.5abc" give 12.5 -
// 2.5 = 10. Text without a leading number counts as 0.
TEST(CommonElements, LevelsAreReadAsTheirLeadingNumber) {
  struct Case {
    std::string coteSol, base;
    float profondeur;
  } cases[] = {
      {"", "", 0},              // empty texts read as 0
      {"12.5 m", "2.5abc", 10},
      {"0", "3", -3},           // a base above the ground is drawn above the block's top
      {"x", "-6", 6},
  };
  for (const auto& c : cases) {
    ElementsCommunsEntree e = uneCouche();
    e.coteSol = c.coteSol;
    e.couches[0].base = c.base;
    Scene3D s;
    const auto r = ajouteElementsCommuns(s, e, false);
    ASSERT_TRUE(r.has_value()) << c.coteSol << "|" << c.base;
    EXPECT_FLOAT_EQ(r->profondeurDerniereBase, c.profondeur) << c.coteSol << "|" << c.base;
    // Point 12 opens the bottom outline and point 24 ends the last vertical edge, so both must
    // reach the base.
    EXPECT_FLOAT_EQ(s.Scene_Z(12), c.profondeur) << c.coteSol << "|" << c.base;
    EXPECT_FLOAT_EQ(s.Scene_Z(24), c.profondeur) << c.coteSol << "|" << c.base;
  }
}

TEST(CommonElements, DepthBoundsOfTheLayers) {
  ElementsCommunsEntree e = troisCouches();
  EXPECT_EQ(bornesProfondeurCouches(e), (std::pair<double, double>{0, 10}));
  e.coteSol = "1";
  // With the ground at 1 the depths are -2, 10 and 3: the extremes come from the first two layers,
  // so taking the last base would be wrong.
  e.couches = {{"3", "a"}, {"-9", "b"}, {"-2", "c"}};
  EXPECT_EQ(bornesProfondeurCouches(e), (std::pair<double, double>{-2, 10}));
}

TEST(CommonElements, NothingWithoutLayers) {
  ElementsCommunsEntree e = uneCouche();
  e.couches.clear();
  Scene3D s;
  EXPECT_FALSE(ajouteElementsCommuns(s, e, true).has_value());
  EXPECT_EQ(s.Scene_Dernier_Point(), 0);
}

TEST(CommonElements, BuilderOfTheCommonPartAlone) {
  SceneBuilders b;
  bool avecCouches = true;
  // The provider captures avecCouches by reference and is asked again at each build, so changing
  // the flag takes effect without registering anew.
  b.enregistre(4, elementsCommunsSeuls([&]() -> std::optional<ElementsCommunsEntree> {
    if (!avecCouches) return std::nullopt;
    return uneCouche();
  }));
  Scene3D s;
  construit_scene(s, b, 4, LegendesScene{.couches = true});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 9);
  EXPECT_EQ(s.Scene_Libelle(10), "S1 : Argile");
  // Default legends leave the layer names off, and rebuilding replaces the earlier label at point
  // 10.
  construit_scene(s, b, 4, {});
  EXPECT_EQ(s.Scene_Libelle(10), "");
  avecCouches = false;
  construit_scene(s, b, 4, {});
  // A provider returning nullopt leaves an empty scene, with the nine polylines of the previous
  // build gone.
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
}

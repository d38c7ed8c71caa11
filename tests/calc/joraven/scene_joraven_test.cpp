/*
 * Builds the 3D scene of a JORAVEN pile in memory and reads its bounds, points, labels and colours
 * back by number. Small helpers make the pile from text values, build its scene, and compute the
 * number of a facet's point from the layer count. Three tests hand a PieuScene straight to
 * scene_joraven; the last goes through builderJoraven and its data source. Points are found by
 * position alone, so a change in what is drawn before the pile shifts the numbers expected here.
 */
#include "calc/joraven/scene_joraven.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/number_forms.h"
#include "scene3d/projection.h"

using namespace gelva;
using namespace gelva::joraven;
using scene3d::Scene3D;

namespace {

// A number outside the three foot texts gives "?", so a label made from a wrong text number fails
// the comparisons.
std::string texte(int n) { return n == 404 ? "Libre" : n == 405 ? "Articule" : n == 406 ? "Encastre" : "?"; }

// With the reference level at 0, a base level of "-10" lies at depth 10. Values stay text so that
// a case can pass "" or "dix".
PieuScene pieu(std::vector<std::string> bases, const char* diametre, const char* inclinaison = "0",
               int condition = 0) {
  PieuScene p;
  p.coteReference = "0";
  for (size_t i = 0; i < bases.size(); ++i) p.couches.push_back({bases[i], "Sol " + std::to_string(i + 1)});
  p.diametre = diametre;
  p.inclinaison = inclinaison;
  p.conditionPied = condition;
  return p;
}

Scene3D construit(const PieuScene& p) {
  Scene3D s;
  scene_joraven(s, p, true, texte);
  return s;
}

// The first point of the block's top outline: corner (xa, ya).
double coinBloc(const Scene3D& s) { return *s.Scene_X(7); }
// Point k (from 1) of facet i (from 1) of a pile under n layers.
int pointFacette(int n, int i, int k) { return 19 + 5 * n + 4 * (i - 1) + k; }

}  // namespace

TEST(SceneJoraven, BlockAxesAndPile) {
  const struct {
    const char* nom;
    PieuScene p;
    // For a depth of 10 and a diameter of 0.5, a quarter of the depth, 2.5, exceeds three
    // diameters, 1.5. At 10 degrees the foot reaches 1.74 + 0.55 = 2.29, still under 2.5; at 30
    // degrees it reaches 5 + 0.55 = 5.55 and sets the width.
    double demiLargeur;  // a, the block spanning 1.2 a either side
    double axes;
    double decalagePied;
  } cas[] = {
      {"slender pile: a quarter of the depth", pieu({"-10"}, "0.5"), 2.5, 1, 0},
      {"thick pile under a shallow layer: three diameters", pieu({"-4"}, "2"), -6, 1.2, 0},
      {"10 degrees: the foot shifts, the block stays", pieu({"-3", "-10"}, "0.5", "10"), 2.5, 1,
       10 * std::sin(10 * scene3d::Deg_Rad_Scene)},
      {"30 degrees: the foot's reach widens the block", pieu({"-10"}, "0.5", "30"), 5 + 0.55, 1, 5},
      {"-30 degrees: the reach keeps its sign", pieu({"-10"}, "0.5", "-30"), -5 + 0.55, 1, -5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Scene3D s = construit(c.p);
    const int n = static_cast<int>(c.p.couches.size());
    // Asserted, not just expected: the point numbers used below mean nothing if the count of
    // polylines differs.
    ASSERT_EQ(s.Scene_Nb_Polylignes(), n + 8 + 18);
    EXPECT_NEAR(s.Scene_Borne_X1, c.demiLargeur, 1e-9);
    EXPECT_NEAR(s.Scene_Borne_Y2, -c.demiLargeur, 1e-9);
    EXPECT_NEAR(coinBloc(s), 1.2 * c.demiLargeur, 1e-9);
    EXPECT_NEAR(*s.Scene_X(2), c.axes, 1e-6);
    const double d = Val(c.p.diametre), z2 = s.Scene_Borne_Z2;
    // Facet 1 from angle 20 to 40 degrees: the head circle at depth 0, the foot at Z2.
    const double u = 20 * scene3d::Deg_Rad_Scene;
    // Under one layer, facet 1 starts at point 19 + 5 + 0 + 1 = 25. Its point 1 is on the head
    // circle and its point 4 is the foot at the same angle.
    EXPECT_NEAR(*s.Scene_X(pointFacette(n, 1, 1)), d * std::cos(u), 1e-9);
    EXPECT_NEAR(*s.Scene_Y(pointFacette(n, 1, 1)), d * std::sin(u), 1e-9);
    EXPECT_EQ(s.Scene_Z(pointFacette(n, 1, 1)), 0);
    EXPECT_NEAR(*s.Scene_X(pointFacette(n, 1, 4)), d * std::cos(u) + c.decalagePied, 1e-5);
    EXPECT_EQ(s.Scene_Z(pointFacette(n, 1, 4)), static_cast<float>(z2));
    // The last facet runs from 360 to 380 degrees; its third point carries the foot condition,
    // which the drawing shows at the point after it, the foot point at 360 degrees.
    const int pied = pointFacette(n, 18, 3);
    // Under one layer this is 19 + 5 + 68 + 3 = 95, and the scene must end at 96: the pile is
    // drawn last.
    EXPECT_EQ(s.Scene_Dernier_Point(), pied + 1);
    EXPECT_NEAR(*s.Scene_X(pied), d * std::cos(u) + c.decalagePied, 1e-5);
    EXPECT_NEAR(*s.Scene_X(pied + 1), d + c.decalagePied, 1e-5);
    EXPECT_NEAR(*s.Scene_Y(pied + 1), 0, 1e-9);
    EXPECT_EQ(s.Scene_Libelle(pied), " Libre");
    EXPECT_EQ(s.Scene_Libelle(pied + 1), "");
    EXPECT_EQ(s.Scene_Couleur(pied), QBColor(12));
  }
}

TEST(SceneJoraven, FootConditionAndUnreadableValues) {
  const struct {
    const char* nom;
    PieuScene p;
    int polylignes;
    // Null means that no pile is drawn; "" means a pile whose foot carries no text.
    const char* libellePied;
  } cas[] = {
      {"no diameter: block and layers only", pieu({"-3", "-10"}, "0"), 2 + 8, nullptr},
      {"pinned", pieu({"-10"}, "0.5", "0", 1), 1 + 8 + 18, " Articule"},
      {"fixed", pieu({"-10"}, "0.5", "0", 2), 1 + 8 + 18, " Encastre"},
      {"condition 3: no text", pieu({"-10"}, "0.5", "0", 3), 1 + 8 + 18, ""},
      {"empty inclination: a vertical pile", pieu({"-10"}, "0.5", ""), 1 + 8 + 18, " Libre"},
      {"inclination not a number: a vertical pile", pieu({"-10"}, "0.5", "dix"), 1 + 8 + 18, " Libre"},
      {"no layer: nothing", pieu({}, "0.5"), 0, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Scene3D s = construit(c.p);
    EXPECT_EQ(s.Scene_Nb_Polylignes(), c.polylignes);
    // Without a pile there is no foot point to read. The cases that go on have one layer, as the 1
    // passed to pointFacette requires.
    if (!c.libellePied) continue;
    const int pied = pointFacette(1, 18, 3);
    EXPECT_EQ(s.Scene_Libelle(pied), c.libellePied);
    // The foot at 360 degrees is at x = 0.5, as at the head: no shift, hence a vertical pile.
    EXPECT_NEAR(*s.Scene_X(pied + 1), 0.5, 1e-9);
  }
}

TEST(SceneJoraven, DepthsFromTheReferenceLevel) {
  PieuScene p = pieu({"2", "-6"}, "0.4");
  p.coteReference = "4";  // head at 4: layer bases at depths 2 and 10
  const Scene3D s = construit(p);
  EXPECT_EQ(s.Scene_Cote_Sol, 4.0f);
  EXPECT_EQ(s.Scene_Borne_Z1, 0);
  EXPECT_EQ(s.Scene_Borne_Z2, 10);
  EXPECT_EQ(s.Scene_Z(pointFacette(2, 5, 3)), 10.0f);
  // The first outline starts at point 7 and carries its name on its fourth point, 10; the next
  // layer's name comes five points later.
  EXPECT_EQ(s.Scene_Libelle(10), "S1 : Sol 1");
  EXPECT_EQ(s.Scene_Libelle(15), "S2 : Sol 2");  // the name of layer 2 on its top outline
}

TEST(SceneJoraven, BuilderReadsTheDataAtEachRebuild) {
  DonneesJoraven d;
  const DonneesJoraven* source = nullptr;
  // The source is captured by reference, so the pointer assigned further down is the one the next
  // call of the builder reads.
  const scene3d::SceneBuilder b = builderJoraven([&source] { return source; },
                                                 [](int k) { return "Sol " + std::to_string(k); }, texte);
  Scene3D s;
  b(s, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);
  source = &d;
  b(s, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 0);  // no layer
  d.Nb_Couches_Joraven = 2;
  d.Cote_Reference_Joraven = "1";
  d.Diametre_Joraven = "0.6";
  d.Condition_Pied_Joraven = 2;
  // Layers are filled from index 1; entry 0 is left alone.
  d.Couches[1].Cote_Base_Couche_Joraven = "-2";
  d.Couches[2].Cote_Base_Couche_Joraven = "-7";
  d.Couches[2].Ref_Sol_Joraven = 3;
  // Emptied first, so that the count and point numbers checked next belong to this build alone.
  s.vide();
  b(s, {});
  ASSERT_EQ(s.Scene_Nb_Polylignes(), 2 + 8 + 18);
  // From the reference level 1 down to the last base at -7.
  EXPECT_EQ(s.Scene_Borne_Z2, 8);
  EXPECT_EQ(s.Scene_Libelle(pointFacette(2, 18, 3)), " Encastre");
  EXPECT_EQ(s.Scene_Libelle(10), "");  // layer names only with the legend box
  s.vide();
  scene3d::LegendesScene legendes;
  legendes.couches = true;
  b(s, legendes);
  // The 2 is the layer's rank, while the name comes from its soil reference, 3.
  EXPECT_EQ(s.Scene_Libelle(15), "S2 : Sol 3");
}

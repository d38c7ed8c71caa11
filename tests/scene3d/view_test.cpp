/*
 * These tests drive one view state, VueScene, through its commands and read back the angles and
 * the image scale. That state is the only thing the commands share: refits and plane views set its
 * angles, zoom and pan change only the scale rectangle, and the mouse handlers keep a drag's mode
 * and last position in it between press, move and release. The fits are judged indirectly, by
 * projecting the scene again at the angles they leave and measuring the strokes against the scale
 * they chose. The mouse tests depend on the order press, move, release, since each step reads what
 * the one before stored.
 */
#include <gtest/gtest.h>

#include "scene3d/scene_fixtures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "scene3d/common_elements.h"
#include "scene3d/projection.h"
#include "scene3d/scene_drawing.h"
#include "scene3d/view_commands.h"
#include "scene3d/view_fit.h"

using namespace gelva;
using namespace gelva::scene3d;

namespace {

// Expected scales share this 2 to 1 ratio: 600 units of height go with 1200 of width, and a rubber
// band 40 units high gives a scale 80 wide.
const TailleImage kImage{800, 400};  // twice as wide as high

// The one-layer block of the worked example: corners at +-3, depth 10.
Scene3D blocUneCouche() {
  // The fixture gives the strokes shared by the fit tests, and each call builds a scene of its
  // own, so a test may add polylines to it without touching another.
  Scene3D s;
  ajouteElementsCommuns(s, essais::uneCouche(), false);
  return s;
}

// The tolerance of 0.001 absorbs the rounding of quotients such as 600 / 0.9, and the case name in
// each message tells which row of a table failed.
void expectEchelle(const EchelleImage& e, double left, double top, double width, double height,
                   const std::string& name) {
  EXPECT_NEAR(e.ScaleLeft, left, 1e-3) << name;
  EXPECT_NEAR(e.ScaleTop, top, 1e-3) << name;
  EXPECT_NEAR(e.ScaleWidth, width, 1e-3) << name;
  EXPECT_NEAR(e.ScaleHeight, height, 1e-3) << name;
}

}  // namespace

// The default scale is centred on the origin: -600 + 1200 / 2 and -300 + 600 / 2 are both 0. An
// empty scene and a rubber band without height are expected to show this same scale.
TEST(SceneView, FreshWindow) {
  const VueScene v = vueInitiale(kImage);
  EXPECT_EQ(v.Angle_X, -15);
  EXPECT_EQ(v.Angle_Y, -15);
  EXPECT_EQ(v.Angle_Z, 0);
  expectEchelle(v.echelle, -600, -300, 1200, 600, "fresh");
}

// Whether every stroke the drawing gives at the view's angles, and every label measured at
// `pixel` units a character and 12 units high, falls inside the visible rectangle; and how
// much of the picture the drawing fills across and down.
struct Couverture {
  bool dedans = true;
  double largeur = 0, hauteur = 0;
};
// The strokes are taken at the angles the view holds now, so call this after the command under
// test. parPixelLibelle is the number of scale units in one image pixel; at its default of 0 the
// labels are left out. A scene without strokes keeps dedans true but gives meaningless shares, as
// the bounds are still at their starting extremes.
Couverture couverture(const VueScene& v, const Scene3D& s, double parPixelLibelle = 0) {
  const EchelleImage& e = v.echelle;
  Couverture c;
  // The bounds start inverted so that the first point replaces both the least and the greatest
  // value.
  double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
  // A single point outside turns dedans false for good, while a point exactly on an edge counts as
  // inside.
  auto ajoute = [&](double u, double w) {
    c.dedans = c.dedans && u >= e.ScaleLeft && u <= e.ScaleLeft + e.ScaleWidth && w >= e.ScaleTop &&
               w <= e.ScaleTop + e.ScaleHeight;
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, w), v1 = std::max(v1, w);
  };
  for (const TraitEcran& t : rotation(s, v.angles())) {
    ajoute(t.u1, t.v1);
    ajoute(t.u2, t.v2);
    // A label starts at the stroke's second end, already added above, so only its opposite corner
    // is needed: 10 pixels to the right for each byte of text and 12 pixels down, converted to
    // scale units.
    if (!t.libelle.empty() && parPixelLibelle > 0)
      ajoute(t.u2 + 10.0 * static_cast<double>(t.libelle.size()) * parPixelLibelle, t.v2 + 12 * parPixelLibelle);
  }
  // These are shares of the visible rectangle, so 0.92 means that 8 % of that side is left free.
  c.largeur = (u1 - u0) / e.ScaleWidth;
  c.hauteur = (v1 - v0) / e.ScaleHeight;
  return c;
}

// The refit shows the whole drawing at -53 and -37 degrees, centred, filling the picture's
// width or height but for a small margin: whatever the angles before, wherever the model lies
// about the origin and whatever its colours.
TEST(SceneView, FitShowsTheWholeDrawingCentred) {
  Scene3D grandBloc;
  grandBloc.ajoutePolyligne({pointScene(0, 0, 0, QBColor(1)), pointScene(80, 0, 100, QBColor(1))});
  Scene3D aGauche;  // every point projects left of the origin
  aGauche.ajoutePolyligne({pointScene(-5, 0, 0, QBColor(1)), pointScene(-1, 3, 7, QBColor(1))});
  Scene3D loin;  // far from the origin, and not dark blue
  loin.ajoutePolyligne({pointScene(50, 0, 0, QBColor(4)), pointScene(90, 3, 7, QBColor(12))});
  struct Case {
    const char* name;
    Scene3D scene;
    Angles avant;
  } cases[] = {
      {"block seen in plan", blocUneCouche(), {0, 0, 0}},
      {"block seen from the side", blocUneCouche(), {-90, 0, -90}},
      {"large block", grandBloc, {-90, 0, 0}},
      {"all left of the origin", aGauche, {0, 0, 0}},
      {"far off, no dark blue", loin, {10, 20, 0}},
  };
  for (auto& c : cases) {
    // Each case starts from its own angles and a scale of the wrong proportions, 3 by 4. A fit
    // that reused any of these old values would miss the angles, the ratio or the fill checked
    // below.
    VueScene v = vueInitiale(kImage);
    v.Angle_X = c.avant.x;
    v.Angle_Y = c.avant.y;
    v.Angle_Z = c.avant.z;
    v.echelle = {1, 2, 3, 4};
    mise_echelle(v, c.scene, kImage);
    EXPECT_EQ(v.Angle_X, -53) << c.name;
    EXPECT_EQ(v.Angle_Y, -37) << c.name;
    EXPECT_EQ(v.Angle_Z, 0) << c.name;
    EXPECT_NEAR(v.echelle.ScaleWidth / v.echelle.ScaleHeight, 2, 1e-9) << c.name;
    const Couverture k = couverture(v, c.scene);
    EXPECT_TRUE(k.dedans) << c.name;
    // Only the tighter direction reaches 0.92. The other stays below it or equals it, because the
    // scale must keep the image's 2 to 1 ratio and cannot fit both sides separately.
    EXPECT_NEAR(std::max(k.largeur, k.hauteur), 0.92, 1e-6) << c.name;
  }
  // With nothing to measure there is no size to fit to, so the default scale must come back
  // instead of the old one being kept.
  VueScene vide = vueInitiale(kImage);
  vide.echelle = {1, 2, 3, 4};
  mise_echelle(vide, Scene3D{}, kImage);
  expectEchelle(vide.echelle, -600, -300, 1200, 600, "empty scene");
}

// A label drawn at a stroke's far end stays whole in the picture: the fit makes room for it.
TEST(SceneView, FitKeepsTheLabelsWhole) {
  Scene3D s = blocUneCouche();
  // The label has 26 characters, so it takes 260 of the image's 800 pixels across. That is far
  // more than the small margin a fit leaves around the strokes.
  s.ajoutePolyligne({pointScene(2.5, 2.5, 0, QBColor(1), "S1 : Remblai de couverture"), pointScene(3, 3, 0, QBColor(1))});
  // These are the same 10 by 12 pixels that couverture assumes. Change both together, or the fit
  // would make room for one box and the check would measure another.
  const MesureLibelle mesure = [](const std::string& l) { return std::pair{10.0 * static_cast<double>(l.size()), 12.0}; };
  VueScene v = vueInitiale(kImage);
  mise_echelle(v, s, kImage, mesure);
  // The size of a pixel follows from the fitted height, so it can be worked out only after the
  // fit. At the default scale it would be 600 / 400 = 1.5 units.
  const double parPixel = v.echelle.ScaleHeight / kImage.hauteur;
  EXPECT_TRUE(couverture(v, s, parPixel).dedans);
  // The counter-check: without a measure the same label runs out of the picture, which shows that
  // the room found above comes from the measure and not from the margin.
  VueScene sansMesure = vueInitiale(kImage);
  mise_echelle(sansMesure, s, kImage);
  EXPECT_FALSE(couverture(sansMesure, s, sansMesure.echelle.ScaleHeight / kImage.hauteur).dedans);
}

TEST(SceneView, ExtentsAlwaysHoldTheOrigin) {
  Scene3D s;
  s.ajoutePolyligne({pointScene(2, 3.4, 0, QBColor(1)), pointScene(6, 5, 0, QBColor(1))});
  // At zero angles u is x and v is y, so the extents can be read from the points. The least values
  // drawn are 2 and 3.4, yet both minima are 0 because the origin is counted in.
  const EtenduesEcran e = calcul_extremite(s, {0, 0, 0});
  EXPECT_EQ(e.Ecran_X_Min, 0);
  EXPECT_EQ(e.Ecran_Y_Min, 0);
  EXPECT_NEAR(e.Ecran_X_Max, 6, 1e-9);
  EXPECT_NEAR(e.Ecran_Y_Max, 5, 1e-9);
  // A polyline of a single point still widens the extents: its y of -3.6 becomes the new minimum
  // and rounds to -4.
  s.ajoutePolyligne({pointScene(-2, -3.6, 0, QBColor(1))});
  EXPECT_EQ(calcul_extremite(s, {0, 0, 0}).Ecran_Y_Min, -4);  // the least v, rounded
}

TEST(SceneView, CentreButtonRefits) {
  const Scene3D s = blocUneCouche();
  VueScene v = vueInitiale(kImage);
  v.Angle_X = 10;
  centre(v, s, kImage);
  // The expected scale comes from a refit of a fresh view, so the button must give the same result
  // whatever angle the user had reached.
  VueScene attendu = vueInitiale(kImage);
  mise_echelle(attendu, s, kImage);
  EXPECT_EQ(v.Angle_X, -53);
  EXPECT_EQ(v.Angle_Y, -37);
  expectEchelle(v.echelle, attendu.echelle.ScaleLeft, attendu.echelle.ScaleTop, attendu.echelle.ScaleWidth,
                attendu.echelle.ScaleHeight, "centre");
}

// Each side view shows its plane square on, depth downwards: XoZ x across, YoZ y across.
TEST(SceneView, PlaneViews) {
  struct Case {
    VuePlane plan;
    double u, v;  // where the point (1, 2, 3) shows
  } cases[] = {{VuePlane::XoY, 1, 2}, {VuePlane::XoZ, 1, 3}, {VuePlane::YoZ, 2, 3}};
  for (const auto& c : cases) {
    VueScene v = vueInitiale(kImage);
    vuePlane(v, c.plan);
    const PointEcran p = Projection(v.angles())(1, 2, 3);
    // With that value of pi a right angle is off by about 0.000004 radian, which moves a
    // coordinate of 3 by about 0.00001, well within the tolerance.
    EXPECT_NEAR(p.u, c.u, 1e-4) << static_cast<int>(c.plan);  // degrees turned with pi as 3.1416
    EXPECT_NEAR(p.v, c.v, 1e-4) << static_cast<int>(c.plan);
  }
}

// A step shows a tenth less (or more) of the height at every scale, about the same centre: on
// the default 600-unit scale as on a fitted small one.
TEST(SceneView, ZoomKeepsTheCentre) {
  // Zooming in multiplies both sides by 0.9 and zooming out divides them by 0.9, so one step out
  // undoes one step in. The corner moves by half the change: from 1200 to 1080 wide, the left goes
  // from -600 to -600 + 60 = -540.
  struct Case {
    const char* name;
    bool avant;
    EchelleImage depart;
    double left, top, width, height;
  } cases[] = {
      {"in", true, {-600, -300, 1200, 600}, -540, -270, 1080, 540},
      {"out", false, {-600, -300, 1200, 600}, -600 / 0.9, -300 / 0.9, 1200 / 0.9, 600 / 0.9},
      {"in on a small height", true, {10, 20, 10, 5}, 10.5, 20.25, 9, 4.5},
      {"out from a small height", false, {10, 20, 2, 1}, 11 - 1 / 0.9, 20.5 - 0.5 / 0.9, 2 / 0.9, 1 / 0.9},
  };
  for (const auto& c : cases) {
    VueScene v;
    v.echelle = c.depart;
    c.avant ? zoomAvant(v, kImage) : zoomArriere(v, kImage);
    expectEchelle(v.echelle, c.left, c.top, c.width, c.height, c.name);
    EXPECT_GT(v.echelle.ScaleHeight, 0) << c.name;
  }
}

TEST(SceneView, PanPad) {
  // A step is a tenth of the scale's width or height, rounded to a whole number with halves going
  // to the even one: 1200 gives 120, 5 gives 0.5 and so 0, 15 gives 1.5 and so 2, 37 gives 3.7 and
  // so 4. Left and top add the step to the scale's corner, which shifts the drawing that way on
  // screen; right and bottom subtract it.
  struct Case {
    const char* name;
    Deplacement sens;
    EchelleImage depart;
    double left, top;
  } cases[] = {
      {"top left", Deplacement::HautGauche, {-600, -300, 1200, 600}, -480, -240},
      {"top", Deplacement::Haut, {-600, -300, 1200, 600}, -600, -240},
      {"top right", Deplacement::HautDroite, {-600, -300, 1200, 600}, -720, -240},
      {"left", Deplacement::Gauche, {-600, -300, 1200, 600}, -480, -300},
      {"right", Deplacement::Droite, {-600, -300, 1200, 600}, -720, -300},
      {"bottom left", Deplacement::BasGauche, {-600, -300, 1200, 600}, -480, -360},
      {"bottom", Deplacement::Bas, {-600, -300, 1200, 600}, -600, -360},
      {"bottom right", Deplacement::BasDroite, {-600, -300, 1200, 600}, -720, -360},
      {"steps under half a unit move nothing", Deplacement::HautGauche, {0, 0, 4.9, 2.45}, 0, 0},
      {"half a unit rounds to even", Deplacement::HautGauche, {0, 0, 5, 15}, 0, 2},
      {"tenth rounded to whole units", Deplacement::BasDroite, {0, 0, 37, 18.5}, -4, -2},
  };
  for (const auto& c : cases) {
    VueScene v;
    v.echelle = c.depart;
    deplace(v, c.sens);
    expectEchelle(v.echelle, c.left, c.top, c.depart.ScaleWidth, c.depart.ScaleHeight, c.name);
  }
}

TEST(SceneView, RubberBand) {
  // The new scale takes the lesser x and y of the two corners and the height of the band, then
  // derives its width from the image's ratio. A band from 20 to 30 is 10 high and so 20 wide, even
  // though the mouse went 490 across. A band without height leaves the scale as it was.
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    EchelleImage attendue;
  } cases[] = {
      {"top left to bottom right", 10, 20, 50, 60, {10, 20, 80, 40}},
      {"bottom right to top left", 50, 60, 10, 20, {10, 20, 80, 40}},
      {"only the height counts", 10, 20, 500, 30, {10, 20, 20, 10}},
      {"no height", 10, 20, 50, 20, {-600, -300, 1200, 600}},
  };
  for (const auto& c : cases) {
    VueScene v = vueInitiale(kImage);
    sourisEnfoncee(v, BoutonSouris::Droit, c.x0, c.y0);
    ASSERT_TRUE(v.Cadre_Actif) << c.name;
    const EffetSouris e = sourisDeplacee(v, c.x1, c.y1);
    // This must stop the test, since the lines below read through the optional.
    ASSERT_TRUE(e.cadre.has_value()) << c.name;
    EXPECT_EQ(e.cadre->x1, c.x0) << c.name;  // anchored at the press
    EXPECT_EQ(e.cadre->y2, c.y1) << c.name;
    EXPECT_TRUE(e.redessine) << c.name;
    // The scale changes only on release; until then the moves just report the frame to draw.
    sourisRelachee(v, c.x1, c.y1, kImage);
    EXPECT_FALSE(v.Cadre_Actif) << c.name;
    const EchelleImage& a = c.attendue;
    expectEchelle(v.echelle, a.ScaleLeft, a.ScaleTop, a.ScaleWidth, a.ScaleHeight, c.name);
    EXPECT_EQ(v.Angle_X, -15) << c.name;
  }
}

TEST(SceneView, RubberBandSides) {
  const auto c = Cadre(1, 2, 5, 7);
  // The sides come as top, left, bottom and right, each drawn from its lesser to its greater
  // coordinate.
  const double attendus[4][4] = {{1, 2, 5, 2}, {1, 2, 1, 7}, {1, 7, 5, 7}, {5, 2, 5, 7}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c[i].u1, attendus[i][0]);
    EXPECT_EQ(c[i].v1, attendus[i][1]);
    EXPECT_EQ(c[i].u2, attendus[i][2]);
    EXPECT_EQ(c[i].v2, attendus[i][3]);
    EXPECT_EQ(c[i].couleur, 0);
  }
}

// Moving down turns Angle_X and moving across turns Angle_Y, a full turn for 0.6 of the scale's
// height or width: 72 across is 72 / 720 of a turn, or 36 degrees. Beyond the limits the angle is
// set to a fixed value, not wrapped: 350 + 20 = 370 gives 0 and not 10, and -370 gives 360. The
// limits themselves are kept.
TEST(SceneView, DragRotation) {
  // Scale 600 high and 1200 wide: 360 degrees for 360 units down, 720 across.
  struct Case {
    const char* name;
    double angleX, angleY;
    double dx, dy;
    double attenduX, attenduY;
  } cases[] = {
      {"up by 0.3 of the height", 0, 0, 0, -180, -180, 0},
      {"across", 0, 0, 72, 0, 0, 36},
      {"past 360 goes to 0", 350, 350, 40, 20, 0, 0},
      {"360 itself stays", 340, 0, 0, 20, 360, 0},
      {"below -360 goes to 360", -350, -350, -40, -20, 360, 360},
      {"-360 itself stays", -340, 0, 0, -20, -360, 0},
  };
  for (const auto& c : cases) {
    VueScene v = vueInitiale(kImage);
    v.Angle_X = c.angleX;
    v.Angle_Y = c.angleY;
    sourisEnfoncee(v, BoutonSouris::Gauche, 100, 100);
    const EffetSouris e = sourisDeplacee(v, 100 + c.dx, 100 + c.dy);
    EXPECT_NEAR(v.Angle_X, c.attenduX, 1e-9) << c.name;
    EXPECT_NEAR(v.Angle_Y, c.attenduY, 1e-9) << c.name;
    EXPECT_TRUE(e.redessine) << c.name;
    EXPECT_FALSE(e.cadre.has_value()) << c.name;
    EXPECT_EQ(e.angles.z, 0) << c.name;
    EXPECT_EQ(v.Souris_X0, 100 + c.dx) << c.name;  // the next move counts from here
    sourisRelachee(v, 100 + c.dx, 100 + c.dy, kImage);
    EXPECT_FALSE(v.Rotation_Souris) << c.name;
    // The release ends the rotation, so a later move without a button must neither turn the view
    // nor ask for a redraw.
    EXPECT_FALSE(sourisDeplacee(v, 0, 0).redessine) << c.name;
  }
}

TEST(SceneView, OtherButtonsOnlyRecordThePosition) {
  VueScene v = vueInitiale(kImage);
  sourisEnfoncee(v, BoutonSouris::Autre, 7, 8);
  EXPECT_EQ(v.Souris_X0, 7);
  EXPECT_EQ(v.Souris_Y0, 8);
  EXPECT_FALSE(v.Rotation_Souris);
  EXPECT_FALSE(v.Cadre_Actif);
  // Neither drag mode was started, so the recorded position alone must not make a move do
  // anything.
  EXPECT_FALSE(sourisDeplacee(v, 50, 50).redessine);
}

// The counter n is stepped first and gives the angles n - 10, n and n - 30: from 0 it becomes 1,
// hence -9, 1 and -29. The restart is decided on the value before the step, so 360 still goes on
// to 361 and only 361 starts again at 1.
TEST(SceneView, AutomaticRotation) {
  struct Case {
    int compteur;
    Angles angles;
    int apres;
  } cases[] = {
      {0, {-9, 1, -29}, 1},
      {359, {350, 360, 330}, 360},
      {360, {351, 361, 331}, 361},
      {361, {-9, 1, -29}, 1},
  };
  for (const auto& c : cases) {
    VueScene v = vueInitiale(kImage);
    v.Compteur_Rotation = c.compteur;
    const Angles a = tickRotation(v);
    EXPECT_EQ(a.x, c.angles.x) << c.compteur;
    EXPECT_EQ(a.y, c.angles.y) << c.compteur;
    EXPECT_EQ(a.z, c.angles.z) << c.compteur;
    EXPECT_EQ(v.Compteur_Rotation, c.apres) << c.compteur;
    EXPECT_EQ(v.Angle_X, -15) << c.compteur;  // the user's view is kept
  }
}

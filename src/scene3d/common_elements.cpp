/*
 * Draws the ground block that a module's scene builds on, and the water-table sign on its sides.
 * ajouteElementsCommuns first writes the ground level and bounds into the scene, then appends
 * axes, outlines and vertical edges, and returns the block's corners. ajouteSigneNappe takes those
 * corners, so it has to come after. Levels become depths through profondeurScene, positive below
 * the ground.
 */
#include "scene3d/common_elements.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"

namespace gelva::scene3d {

namespace {

constexpr int kCouleurAxes = 4;
constexpr int kCouleurBloc = 1;
constexpr int kCouleurNappe = 9;

// `numero` counts from 1 and must not exceed the number of layers, since it indexes the list
// directly when names are wanted. Layer 2 gives "S2 : " and its name.
std::string libelleCouche(const ElementsCommunsEntree& entree, std::size_t numero, bool couches) {
  if (!couches) return {};
  return "S" + std::to_string(numero) + " : " + entree.couches[numero - 1].nom;
}

}  // namespace

float profondeurScene(float coteSol, double niveau) {
  return static_cast<float>(static_cast<double>(coteSol) - niveau);
}

std::pair<double, double> bornesProfondeurCouches(const ElementsCommunsEntree& entree) {
  const float g = static_cast<float>(Val(entree.coteSol));
  double z1 = 0, z2 = 0;
  for (const CoucheScene& c : entree.couches) {
    // The depth goes through the same float rounding as the drawn outlines, so the bounds match
    // them. With the ground at 100 and bases at 97 and 92, the depths are 3 and 8 and the result
    // is {0, 8}; a base at 101 would bring the lower bound to -1.
    const double d = profondeurScene(g, Val(c.base));
    z1 = std::min(z1, d);
    z2 = std::max(z2, d);
  }
  return {z1, z2};
}

std::optional<ElementsCommuns> ajouteElementsCommuns(Scene3D& scene,
                                                     const ElementsCommunsEntree& entree,
                                                     bool couches) {
  const std::size_t n = entree.couches.size();
  // This return comes before any write, so without layers the scene keeps the bounds it had.
  if (n == 0) return std::nullopt;
  const OptionsElementsCommuns& o = entree.options;

  scene.Scene_Cote_Sol = static_cast<float>(Val(entree.coteSol));
  scene.Scene_Borne_X1 = entree.borneX1;
  scene.Scene_Borne_X2 = entree.borneX2;
  scene.Scene_Borne_Y1 = entree.borneY1;
  scene.Scene_Borne_Y2 = entree.borneY2;
  scene.Scene_Borne_Z1 = entree.borneZ1;
  scene.Scene_Borne_Z2 = entree.borneZ2;
  scene.Scene_Etendue_X = entree.borneX2 - entree.borneX1;
  scene.Scene_Etendue_Y = entree.borneY2 - entree.borneY1;
  scene.Scene_Etendue_Z = entree.borneZ2 - entree.borneZ1;

  ElementsCommuns r;
  // The margins widen only the block, not the bounds stored in the scene: bounds 0 and 20 with
  // margins of 0.1 give a block from -2 to 22.
  r.xa = entree.borneX1 - o.margeXBas * scene.Scene_Etendue_X;
  r.xb = entree.borneX2 + o.margeXHaut * scene.Scene_Etendue_X;
  r.ya = entree.borneY1 - o.margeYBas * scene.Scene_Etendue_Y;
  r.yb = entree.borneY2 + o.margeYHaut * scene.Scene_Etendue_Y;

  // Signed ranges: a plan range made negative by reversed bounds gives way to the depth.
  double v = scene.Scene_Etendue_X < scene.Scene_Etendue_Y ? scene.Scene_Etendue_X
                                                           : scene.Scene_Etendue_Y;
  // The divisor must not be 0. With plan ranges 20 and 12 and a depth range of 30, a divisor of 1
  // gives v = 30 and axes 3 long; a divisor of 5 gives 6, so v stays 12 and the axes are 1.2 long.
  const double profondeur = scene.Scene_Etendue_Z / o.diviseurProfondeur;
  if (v < profondeur) v = profondeur;
  const double l = v / 10;
  r.longueurAxes = l;

  const Couleur axes = QBColor(kCouleurAxes);
  scene.ajoutePolyligne({pointScene(0, 0, 0, axes), pointScene(l, 0, 0, axes, "X")});
  scene.ajoutePolyligne({pointScene(0, 0, 0, axes), pointScene(0, l, 0, axes, "Y")});
  scene.ajoutePolyligne({pointScene(0, 0, 0, axes, o.lettreZEnBout ? "" : "Z"),
                         pointScene(0, 0, l, axes, o.lettreZEnBout ? "Z" : "")});

  const Couleur bloc = QBColor(kCouleurBloc);
  const std::array<std::pair<double, double>, 4> coins = {
      std::pair{r.xa, r.ya}, {r.xb, r.ya}, {r.xb, r.yb}, {r.xa, r.yb}};
  // Index 1 or 3 is not the closing corner, which is stored twice, so the name sits on a single
  // point.
  const std::size_t coinNomme = o.nomsSurC2 ? 1 : 3;
  auto contour = [&](float z, std::string nom) {
    std::array<ScenePoint, 5> pts;
    for (std::size_t c = 0; c < 5; ++c) {
      const auto& [x, y] = coins[c % 4];
      pts[c] = ScenePoint{x, y, z, bloc, {}};
    }
    pts[coinNomme].libelle = std::move(nom);
    scene.ajoutePolyligne(pts);
  };

  contour(0, libelleCouche(entree, 1, couches));
  const float g = scene.Scene_Cote_Sol;
  float d = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    d = profondeurScene(g, Val(entree.couches[i - 1].base));
    // The outline at base i is also the top of layer i + 1 and carries that layer's name; the last
    // base has no layer below it and stays unnamed.
    contour(d, i < n ? libelleCouche(entree, i + 1, couches) : std::string());
  }
  // This is the base of the last layer in the list, not the greatest depth, so the order of the
  // layers decides how far down the vertical edges go.
  r.profondeurDerniereBase = d;
  for (const auto& [x, y] : coins) {
    scene.ajoutePolyligne({ScenePoint{x, y, 0, bloc, {}}, ScenePoint{x, y, d, bloc, {}}});
  }
  return r;
}

void ajouteSigneNappe(Scene3D& scene, const ElementsCommuns& bloc, float coteSol, double niveauNappe) {
  struct Plan {
    double x = 0, y = 0;
  };
  struct Face {
    Plan de, a, centre;
    double w;
    bool selonX;
  };
  const double xa = bloc.xa, xb = bloc.xb, ya = bloc.ya, yb = bloc.yb;
  const Face faces[] = {
      {{xa, ya}, {xb, ya}, {(xa + xb) / 2, ya}, xb - xa, true},
      {{xb, ya}, {xb, yb}, {xb, (ya + yb) / 2}, yb - ya, false},
      {{xb, yb}, {xa, yb}, {(xa + xb) / 2, yb}, xb - xa, true},
      {{xa, yb}, {xa, ya}, {xa, (ya + yb) / 2}, yb - ya, false},
  };
  // Half-length divisor and depth below the water line of each dash.
  const std::pair<double, double> tirets[] = {{10, 0.1}, {15, 0.2}, {20, 0.3}};
  const Couleur bleu = QBColor(kCouleurNappe);
  const double sol = static_cast<double>(coteSol);
  for (const Face& f : faces) {
    const double dw = sol - niveauNappe;
    scene.ajoutePolyligne({pointScene(f.de.x, f.de.y, dw, bleu), pointScene(f.a.x, f.a.y, dw, bleu)});
    for (const auto& [diviseur, ecart] : tirets) {
      // A lower level is a greater depth, hence the subtraction. On a face 30 wide the
      // half-lengths are 3, 2 and 1.5; with the ground at 100 and water at 96, the line lies at
      // depth 4 and the dashes at 4.1, 4.2 and 4.3.
      const double h = f.w / diviseur, z = sol - (niveauNappe - ecart);
      const double dx = f.selonX ? h : 0, dy = f.selonX ? 0 : h;
      scene.ajoutePolyligne({pointScene(f.centre.x - dx, f.centre.y - dy, z, bleu),
                             pointScene(f.centre.x + dx, f.centre.y + dy, z, bleu)});
    }
  }
}

SceneBuilder elementsCommunsSeuls(std::function<std::optional<ElementsCommunsEntree>()> donnees) {
  return [donnees = std::move(donnees)](Scene3D& scene, const LegendesScene& legendes) {
    if (!donnees) return;
    // The data is asked for at each build, so the scene follows the module's current state.
    if (const auto entree = donnees()) ajouteElementsCommuns(scene, *entree, legendes.couches);
  };
}

}  // namespace gelva::scene3d

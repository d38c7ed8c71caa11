/*
 * Turns the pile table and one load case into coloured, labelled polylines. The builder fetches
 * the data when called and passes it to the drawing routine, which first measures the piles,
 * because the block's outline and the size of axes, frames and arrows come from that box. Pile
 * values are text, converted on each read, and y changes sign on drawing.
 */
#include "calc/quendra/scene_quendra.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "scene3d/projection.h"
#include "base/qb_color.h"

namespace gelva::quendra {
namespace {

using scene3d::pointScene;

constexpr double kLongueur = 5;  // every pile, and the block's depth
constexpr double kMarge = 0.2;
constexpr int kCouleurAxes = 4, kCouleurBloc = 1, kCouleurRepere = 9, kCouleurPieu = 4, kCouleurEfforts = 2;

struct PieuScene {
  double x, y, t, a;
};

// t tilts the pile from the vertical and a turns that tilt in plan: with t = 0 the tip lies
// straight along Z, whatever a holds.
PieuScene pieuScene(const Pieu& p) {
  return {Val(p.X), Val(p.Y), Val(p.Colonne4) * scene3d::Deg_Rad_Scene, Val(p.Colonne5) * scene3d::Deg_Rad_Scene};
}

std::string effort(const Six& e, int k) { return Trim(e[static_cast<size_t>(k)]); }

}  // namespace

void scene_quendra(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesQuendra& d,
                   const std::string& cas, const std::string& axeX) {
  // The clamp keeps the row indexes below inside the table, whose piles start at row 1.
  const int n = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  if (n == 0) return;

  // Starting from -1..1 keeps both plan extents at 2 or more, so a single vertical pile still gets
  // a block with width.
  double x1 = -1, x2 = 1, y1 = -1, y2 = 1;
  const double z1 = 0, z2 = kLongueur;
  for (int p = 1; p <= n; ++p) {
    const PieuScene q = pieuScene(d.Pieux[static_cast<size_t>(p)]);
    // Tips count too, since a tilted pile reaches past its head: 30 degrees with a = 0 moves x by
    // 5 × 0.5 = 2.5.
    const double tx = q.x + std::cos(q.a) * std::sin(q.t) * kLongueur;
    const double ty = q.y + std::sin(q.a) * std::sin(q.t) * kLongueur;
    x1 = std::min({x1, q.x, tx});
    x2 = std::max({x2, q.x, tx});
    y1 = std::min({y1, q.y, ty});
    y2 = std::max({y2, q.y, ty});
  }
  scene.Scene_Borne_X1 = x1;
  scene.Scene_Borne_X2 = x2;
  scene.Scene_Borne_Y1 = y1;
  scene.Scene_Borne_Y2 = y2;
  scene.Scene_Borne_Z1 = z1;
  scene.Scene_Borne_Z2 = z2;
  const double ex = x2 - x1, ey = y2 - y1, ez = z2 - z1;
  scene.Scene_Etendue_X = ex;
  scene.Scene_Etendue_Y = ey;
  scene.Scene_Etendue_Z = ez;
  const double xa = x1 - kMarge * ex, xb = x2 + kMarge * ex;
  // Mirroring swaps the ends: y from -1 to 4 gives ey = 5, and the block runs from -5 to 2.
  const double ya = -y2 - kMarge * ey, yb = -y1 + kMarge * ey;

  // The drawing scale is the smaller plan extent, raised to the depth if below it, so at least 5;
  // the axes are then at least 0.5 long.
  double V = std::min(ex, ey);
  if (ez > V) V = ez;

  const Couleur axes = QBColor(kCouleurAxes);
  const double A = V / 10;
  scene.ajoutePolyligne({pointScene(0, 0, 0, axes), pointScene(A, 0, 0, axes, axeX)});
  scene.ajoutePolyligne({pointScene(0, 0, 0, axes), pointScene(0, 0, static_cast<float>(A), axes, "Z")});
  scene.ajoutePolyligne({pointScene(0, 0, 0, axes, "Y"), pointScene(0, -A, 0, axes)});

  const Couleur bloc = QBColor(kCouleurBloc);
  const double coins[4][2] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
  for (double z : {0.0, kLongueur}) {
    std::array<scene3d::ScenePoint, 5> face;
    // The fifth point repeats corner 0 to close the outline.
    for (size_t k = 0; k < 5; ++k) face[k] = pointScene(coins[k % 4][0], coins[k % 4][1], z, bloc);
    if (z == 0 && legendes.couches) face[1].libelle = "S1";
    scene.ajoutePolyligne(face);
  }
  for (const auto& c : coins) scene.ajoutePolyligne({pointScene(c[0], c[1], 0, bloc), pointScene(c[0], c[1], kLongueur, bloc)});

  const Couleur repere = QBColor(kCouleurRepere), pieu = QBColor(kCouleurPieu);
  const double s = V / 15;
  for (int p = 1; p <= n; ++p) {
    const PieuScene q = pieuScene(d.Pieux[static_cast<size_t>(p)]);
    const std::string num = std::to_string(p);
    const double ca = std::cos(q.a), sa = std::sin(q.a), ct = std::cos(q.t), st = std::sin(q.t);
    const auto h = [&](Couleur c) { return pointScene(q.x, -q.y, 0, c); };
    scene.ajoutePolyligne({h(repere), pointScene(q.x + s * ca, -q.y - s * sa, -s * st, repere, "x" + num)});
    scene.ajoutePolyligne({h(repere), pointScene(q.x - s * sa, -q.y - s * ca, -s * st, repere, "y" + num)});
    // This is the tip measured in the bounds loop, with y negated; the two formulas must change
    // together.
    scene.ajoutePolyligne({h(pieu), pointScene(q.x + kLongueur * ca * st, -q.y - kLongueur * sa * st, kLongueur * ct, pieu,
                                               legendes.pieux ? "P" + num : std::string())});
    scene.ajoutePolyligne({h(repere), pointScene(q.x + s * ca * st, -q.y + s * sa * st, s * ct, repere, "z" + num)});
  }

  // No case shown (its row gone from the window): no forces, rather than another case's.
  if (!legendes.effortsMoments || Trim(cas).empty()) return;
  // A case outside the table shows empty values.
  const double m = RoundHalfEven(Val(cas));
  const Six vide{};
  // Rounding comes before the range test, halves to even: "2.5" reads row 2, while "0.5" gives 0
  // and takes the empty row.
  const Six& e = m >= 1 && m <= kMaxCas ? d.Efforts_Tete_Quendra[static_cast<size_t>(m)] : vide;
  // Force and moment indexes are passed separately because the table interleaves them: Tx, Ty, Tz
  // at 1, 3, 5 and Mx, My, Mz at 4, 2, 6.
  auto libelle = [&e](const char* t, int k, const char* mom, int l) {
    return std::string(t) + " =" + effort(e, k) + " kN - " + mom + " =" + effort(e, l) + " kN.m";
  };
  const Couleur vert = QBColor(kCouleurEfforts);
  // Each arrow points at the origin: with V = 5 its tip is at 1, its labelled tail at 2 and its
  // barbs end at 1.25.
  const double a = V / 5, b = V / 2.5, c = V / 4, w = V / 30;
  scene.ajoutePolyligne({pointScene(a, 0, 0, vert), pointScene(b, 0, 0, vert, libelle("Tx", 1, "Mx", 4))});
  scene.ajoutePolyligne({pointScene(a, 0, 0, vert), pointScene(c, w, 0, vert)});
  scene.ajoutePolyligne({pointScene(a, 0, 0, vert), pointScene(c, -w, 0, vert)});
  scene.ajoutePolyligne({pointScene(0, -a, 0, vert), pointScene(0, -b, 0, vert, libelle("Ty", 3, "My", 2))});
  scene.ajoutePolyligne({pointScene(0, -a, 0, vert), pointScene(w, -c, 0, vert)});
  scene.ajoutePolyligne({pointScene(0, -a, 0, vert), pointScene(-w, -c, 0, vert)});
  scene.ajoutePolyligne({pointScene(0, 0, a, vert), pointScene(0, 0, b, vert, libelle("Tz", 5, "Mz", 6))});
  scene.ajoutePolyligne({pointScene(0, 0, a, vert), pointScene(0, w, c, vert)});
  scene.ajoutePolyligne({pointScene(0, 0, a, vert), pointScene(0, -w, c, vert)});
}

scene3d::SceneBuilder builderQuendra(std::function<const DonneesQuendra*()> donnees, std::function<std::string()> cas,
                                     std::function<std::string()> axeX) {
  return [donnees = std::move(donnees), cas = std::move(cas), axeX = std::move(axeX)](
             scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes) {
    const DonneesQuendra* d = donnees ? donnees() : nullptr;
    if (d == nullptr) return;
    // A missing case source means case "1", unlike a source returning "", which draws no forces.
    scene_quendra(scene, legendes, *d, cas ? cas() : std::string(1, '1'), axeX ? axeX() : std::string(1, 'X'));
  };
}

}  // namespace gelva::quendra

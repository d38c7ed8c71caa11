/*
 * Turns the CALVORIN data into 3D scene elements, with depths counted downwards from the ground
 * level. The bounds of layers, loads and points are gathered first and handed to the shared
 * axes-and-block step; load boxes, points, the marked load and the water-table sign follow. Loads
 * pass through one conversion for both bounds and drawing, so the two agree. The builder wraps
 * this in a callable that fetches its inputs on each call.
 */
#include "calc/calvorin/scene_calvorin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/number_forms.h"
#include "scene3d/boite_scene.h"
#include "scene3d/common_elements.h"
#include "scene3d/projection.h"

namespace gelva::calvorin {
namespace {

using scene3d::pointScene;

constexpr int kCouleurBaseCharge = 4;
constexpr int kCouleurCharge = 13;
constexpr int kCouleurPoint = 12;
constexpr int kCouleurMarquee = 0;

struct Plan {
  double x = 0, y = 0;
};

// A load as the scene reads it: its four plan corners, the depth of its loaded surface and
// of the top of its box.
struct ChargeScene {
  std::array<scene3d::CoinPlan, 4> coins;
  double d = 0, t = 0;
};

// Depths grow downwards, so the box top is d minus q/20: ground 10, load level 8 and pressure 40
// give d = 2 and t = 0.
ChargeScene chargeScene(const Charge& c, float coteSol) {
  ChargeScene r;
  r.coins = scene3d::rectangleCharge(Val(c[1]), Val(c[2]), Val(c[4]), Val(c[5]), Val(c[6]));
  r.d = coteSol - Val(c[3]);
  r.t = r.d - Val(c[7]) / 20;
  return r;
}

// Eighteen points: base rectangle, top rectangle labelled on its second point, four edges.
void boite(scene3d::Scene3D& scene, const ChargeScene& c, Couleur base, Couleur haut, std::string libelle) {
  scene3d::PointsBoite p = scene3d::pointsBoite(c.coins, c.d, c.t, base, haut);
  p[6].libelle = std::move(libelle);
  scene3d::ajouteBoite(scene, p);
}

std::string unite(int unites) {
  if (unites == 1) return "MPa";
  if (unites == 1000) return "kPa";
  return {};
}

// Trim takes off the sign position of Str, so 3 gives "3" and a label reads q3.
std::string entier(double v) { return Trim(Str(v)); }

}  // namespace

void scene_calvorin(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesCalvorin& d,
                    const std::function<std::string(int)>& nomSol, const ChargeMarquee& marque, int unites) {
  // The stored counts are clamped to the table sizes before they serve as loop limits, since rows
  // are indexed directly from 1.
  const int n = std::clamp(d.Nb_Couches_Calvorin, 0, kMaxCouches);
  if (n == 0) return;
  const int m = std::clamp(d.Nb_Charges_Calvorin, 0, kMaxCharges);
  const int p = std::clamp(d.Nb_Points_Calvorin, 0, kMaxPoints);

  scene3d::ElementsCommunsEntree e;
  e.coteSol = d.Cote_TN_Calvorin;
  const float sol = static_cast<float>(Val(e.coteSol));
  for (int i = 1; i <= n; ++i) {
    const Couche& c = d.Couches[static_cast<size_t>(i)];
    e.couches.push_back({c.col[kCoteBase], nomSol ? nomSol(c.refSol) : std::string()});
  }
  // A layer base at level -5 under ground 10 lies at depth 15; the deepest base sets the lower
  // bound.
  for (const auto& c : e.couches) e.borneZ2 = std::max(e.borneZ2, static_cast<double>(sol) - Val(c.base));
  std::vector<ChargeScene> charges;
  for (int k = 1; k <= m; ++k) {
    charges.push_back(chargeScene(d.Charges_Calvorin[static_cast<size_t>(k)], sol));
    // A box top may rise above the ground and have a negative depth, so the upper bound follows
    // the highest top.
    e.borneZ1 = std::min(e.borneZ1, charges.back().t);
  }
  auto etend = [&](double x, double y) {
    e.borneX1 = std::min(e.borneX1, x);
    e.borneX2 = std::max(e.borneX2, x);
    e.borneY1 = std::min(e.borneY1, y);
    e.borneY2 = std::max(e.borneY2, y);
  };
  // A point text that is not a plain number is taken at its numeric value, as the bounds are.
  for (int j = 1; j <= p; ++j) etend(Val(d.Points_Calvorin[j][1]), Val(d.Points_Calvorin[j][2]));
  for (const ChargeScene& c : charges)
    for (const scene3d::CoinPlan& k : c.coins) etend(k.x, k.y);
  e.options.diviseurProfondeur = 5;
  e.options.lettreZEnBout = true;
  e.options.nomsSurC2 = true;
  // The bounds in e must be complete here, and the scene extents that size the points are read
  // only afterwards. Without a result nothing more is drawn.
  const auto communs = scene3d::ajouteElementsCommuns(scene, e, legendes.couches);
  if (!communs) return;

  for (int k = 1; k <= m; ++k)
    boite(scene, charges[static_cast<size_t>(k - 1)], QBColor(kCouleurBaseCharge), QBColor(kCouleurCharge),
          legendes.charges ? "q" + entier(k) : std::string());

  // The half-diagonal s is 1/45 of the smaller plan extent, or of a fifth of the depth extent if
  // that is larger: extents 90, 45 and 450 give A = 90 and s = 2.
  double A = std::min(scene.Scene_Etendue_X, scene.Scene_Etendue_Y);
  if (A < scene.Scene_Etendue_Z / 5) A = scene.Scene_Etendue_Z / 5;
  const double s = A / 45;
  const Couleur rouge = QBColor(kCouleurPoint);
  for (int j = 1; j <= p; ++j) {
    const double x = Val(d.Points_Calvorin[j][1]), y = Val(d.Points_Calvorin[j][2]);
    const double dj = static_cast<double>(sol) - Val(d.Points_Calvorin[j][3]);
    // One stroke draws both diamonds: the first five points close the one in the x-z plane, the
    // last five the one in y-z, each starting and ending at the vertex s above the point.
    scene.ajoutePolyligne({pointScene(x, y, dj - s, rouge), pointScene(x + s, y, dj, rouge,
                                                                       legendes.points ? "P" + entier(j) : ""),
                           pointScene(x, y, dj + s, rouge), pointScene(x - s, y, dj, rouge),
                           pointScene(x, y, dj - s, rouge), pointScene(x, y, dj - s, rouge),
                           pointScene(x, y + s, dj, rouge), pointScene(x, y, dj + s, rouge),
                           pointScene(x, y - s, dj, rouge), pointScene(x, y, dj - s, rouge)});
  }

  if (marque.marquee) {
    const double nh = Val(marque.numero);
    // Only a whole number from 1 to m may index the loads: with m = 3, "2.5" or "4" falls back to
    // the blank load.
    const bool present = nh >= 1 && nh <= m && nh == Int(nh);
    const Charge vide{};
    const Charge& c = present ? d.Charges_Calvorin[static_cast<size_t>(nh)] : vide;
    std::string libelle = "q" + entier(nh);
    // The pressure is shown as stored; the factor only picks the unit's name.
    if (marque.avecPression) libelle += " = " + Str(Val(c[7])) + " " + unite(unites);
    const Couleur noir = QBColor(kCouleurMarquee);
    boite(scene, chargeScene(c, sol), noir, noir, std::move(libelle));
  }

  scene3d::ajouteSigneNappe(scene, *communs, sol, Val(d.Niveau_Nappe_Calvorin));
}

scene3d::SceneBuilder builderCalvorin(std::function<const DonneesCalvorin*()> donnees,
                                      std::function<std::string(int)> nomSol,
                                      std::function<ChargeMarquee()> marque, std::function<int()> unites) {
  // The sources are moved into the closure, which may outlive this call, so whatever they refer to
  // must live as long as the builder. An unset mark source marks nothing, and an unset unit source
  // counts as 1000.
  return [donnees = std::move(donnees), nomSol = std::move(nomSol), marque = std::move(marque),
          unites = std::move(unites)](scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes) {
    const DonneesCalvorin* d = donnees ? donnees() : nullptr;
    if (d == nullptr) return;
    scene_calvorin(scene, legendes, *d, nomSol, marque ? marque() : ChargeMarquee{}, unites ? unites() : 1000);
  };
}

}  // namespace gelva::calvorin

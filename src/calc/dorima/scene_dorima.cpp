#include "calc/dorima/scene_dorima.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/number_forms.h"
#include "scene3d/common_elements.h"
#include "scene3d/projection.h"

namespace gelva::dorima {
namespace {

using scene3d::pointScene;
using scene3d::ScenePoint;

constexpr int kCouleurPieu = 12;
constexpr int kCouleurCharge = 13;
constexpr int kFacettes = 8;
constexpr double kAngleFacette = 45;
constexpr double kDemiMaille = 1.5;   // plan bounds: 1.5 spacing either side of the middle pile
constexpr double kDemiCharge = 1.35;  // load box: 1.35 spacing either side
// The load box stands on the ground as a sign of the stress, whatever its value: a quarter of
// the block's depth high, so that it never dwarfs the block, and a new value of Q1 leaves the
// scene as the view was fitted to it.
constexpr double kPartBoiteCharge = 0.25;
constexpr double kHauteurBoiteMin = 1;  // a block without depth

// The plan bound on one side: 1.5 spacing, or 1.5 pile width when the spacing is 0.
double borne(double maille, double largeur) { return -kDemiMaille * (maille != 0 ? maille : largeur); }

// One pile, layer by layer: eight facets of four points from the top of the layer to its base.
void pieu(scene3d::Scene3D& scene, const std::vector<float>& z, const std::vector<double>& rayons, double cx,
          double cy, std::string libelle) {
  const Couleur rouge = QBColor(kCouleurPieu);
  for (size_t i = 1; i < z.size() && !scene.estPleine(); ++i) {
    const double r = rayons[i];
    for (int f = 1; f <= kFacettes; ++f) {
      const double a = kAngleFacette * f * scene3d::Deg_Rad_Scene;
      const double e = kAngleFacette * (f + 1) * scene3d::Deg_Rad_Scene;
      const bool nomme = i == 1 && f == 1;
      scene.ajoutePolyligne({pointScene(r * std::cos(a) + cx, r * std::sin(a) + cy, z[i - 1], rouge),
                             pointScene(r * std::cos(e) + cx, r * std::sin(e) + cy, z[i - 1], rouge,
                                        nomme ? libelle : std::string()),
                             pointScene(r * std::cos(e) + cx, r * std::sin(e) + cy, z[i], rouge),
                             pointScene(r * std::cos(a) + cx, r * std::sin(a) + cy, z[i], rouge)});
    }
  }
}

void boiteCharge(scene3d::Scene3D& scene, double d, double d2, double hq, bool libelle) {
  const Couleur magenta = QBColor(kCouleurCharge);
  const double s = kDemiCharge;
  const std::array<std::pair<double, double>, 4> coins = {
      std::pair{-s * d, -s * d2}, {-s * d, s * d2}, {s * d, s * d2}, {s * d, -s * d2}};
  for (const double z : {0.0, hq}) {
    std::array<ScenePoint, 5> pts;
    for (size_t k = 0; k < 5; ++k) pts[k] = pointScene(coins[k % 4].first, coins[k % 4].second, z, magenta);
    if (z == hq && libelle) pts[4].libelle = "Q1";
    scene.ajoutePolyligne(pts);
  }
  for (const auto& [x, y] : coins) scene.ajoutePolyligne({pointScene(x, y, hq, magenta), pointScene(x, y, 0, magenta)});
}

}  // namespace

void scene_dorima(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesDorima& d,
                  const std::function<std::string(int)>& nomSol) {
  const int n = std::clamp(d.Nb_Couches_Dorima, 0, kMaxCouches);
  if (n == 0) return;
  const double maille = d.Maille_D_Dorima, maille2 = d.Maille_D2_Dorima;
  // The width of the pile in layer 1 stands in for a zero spacing; without a number it is 0.
  const double b1 = Val(d.Couches[1].col[kDiametre]);

  scene3d::ElementsCommunsEntree e;
  e.coteSol = CStr(d.Cote_Reference_Dorima);
  const float sol = static_cast<float>(Val(e.coteSol));
  for (int i = 1; i <= n; ++i) {
    const CoucheDorima& c = d.Couches[static_cast<size_t>(i)];
    e.couches.push_back({c.col[kCoteBase], nomSol ? nomSol(c.refSol) : std::string()});
  }
  e.borneZ2 = static_cast<double>(sol) - Val(e.couches.back().base);
  const double hauteurBoite = e.borneZ2 > 0 ? kPartBoiteCharge * e.borneZ2 : kHauteurBoiteMin;
  e.borneZ1 = d.Q1_Dorima != 0 ? -hauteurBoite : 0;
  e.borneX1 = borne(maille, b1);
  e.borneY1 = borne(maille2, b1);
  e.borneX2 = -e.borneX1;
  e.borneY2 = -e.borneY1;
  e.options.lettreZEnBout = true;
  e.options.nomsSurC2 = true;
  const auto communs = scene3d::ajouteElementsCommuns(scene, e, legendes.couches);
  if (!communs) return;

  // Negative spacings draw no pile.
  if (maille >= 0 && maille2 >= 0) {
    std::vector<float> z{0.0F};
    std::vector<double> rayons{0.0};
    for (const scene3d::CoucheScene& c : e.couches) {
      z.push_back(scene3d::profondeurScene(sol, Val(c.base)));
      rayons.push_back(Val(d.Couches[z.size() - 1].col[kDiametre]) / 2);
    }
    const int colonnes = maille == 0 ? 1 : 3, rangs = maille2 == 0 ? 1 : 3;
    for (int j = 1; j <= colonnes; ++j)
      for (int k = 1; k <= rangs; ++k) {
        const std::string libelle = legendes.pieux ? "   P" + std::to_string(3 * (k - 1) + j) : std::string();
        pieu(scene, z, rayons, maille * (j - 2), maille2 * (k - 2), libelle);
      }
  }
  if (d.Q1_Dorima != 0) boiteCharge(scene, maille, maille2, -hauteurBoite, legendes.charges);
  scene3d::ajouteSigneNappe(scene, *communs, sol, d.Niveau_Nappe_Dorima);
}

scene3d::SceneBuilder builderDorima(std::function<const DonneesDorima*()> donnees,
                                    std::function<std::string(int)> nomSol) {
  return [donnees = std::move(donnees), nomSol = std::move(nomSol)](scene3d::Scene3D& scene,
                                                                    const scene3d::LegendesScene& legendes) {
    const DonneesDorima* d = donnees ? donnees() : nullptr;
    if (d == nullptr) return;
    scene_dorima(scene, legendes, *d, nomSol);
  };
}

}  // namespace gelva::dorima

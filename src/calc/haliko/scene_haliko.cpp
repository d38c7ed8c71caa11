/*
 * Turns the pile data into polylines for the 3D scene. The entry function derives the pile length
 * from the head level and the last layer base, sizes a block around it, and lets the shared scene
 * code draw that block before a helper adds the shaft. Depth grows downwards from 0 at the head,
 * and an inclination moves the tip along x only. The builder wraps this drawing in a closure that
 * fetches the data itself.
 */
#include "calc/haliko/scene_haliko.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/number_forms.h"
#include "scene3d/common_elements.h"
#include "scene3d/projection.h"

namespace gelva::haliko {
namespace {

using scene3d::pointScene;

constexpr int kCouleurPieu = 12;
constexpr int kFacettes = 18;
// Must stay 360 / kFacettes, or the facets leave a gap or overlap: 18 facets of 20 degrees close
// the circle.
constexpr double kAngleFacette = 20;

// The shaft of a circular section: 18 facets of four points, head circle to tip circle. The
// circle drawn has the diameter as its radius.
void pieuCirculaire(scene3d::Scene3D& scene, double rayon, double dx, double zPointe) {
  const Couleur rouge = QBColor(kCouleurPieu);
  // Facet i spans 20i to 20(i + 1) degrees, so the last one runs from 360 to 380 and ends where
  // the first begins.
  for (int i = 1; i <= kFacettes; ++i) {
    const double a = kAngleFacette * i * scene3d::Deg_Rad_Scene;
    const double b = kAngleFacette * (i + 1) * scene3d::Deg_Rad_Scene;
    scene.ajoutePolyligne({pointScene(rayon * std::cos(a), rayon * std::sin(a), 0, rouge),
                           pointScene(rayon * std::cos(b), rayon * std::sin(b), 0, rouge),
                           pointScene(rayon * std::cos(b) + dx, rayon * std::sin(b), zPointe, rouge),
                           pointScene(rayon * std::cos(a) + dx, rayon * std::sin(a), zPointe, rouge)});
  }
}

// The shaft of any other section, a square of the same perimeter: head square, tip square,
// then the four edges.
void pieuCarre(scene3d::Scene3D& scene, double perimetre, double dx, double zPointe) {
  const Couleur rouge = QBColor(kCouleurPieu);
  // Half a side, as the corners are set around the axis: a perimeter of 4 gives sides of 1 and h =
  // 0.5.
  const double h = perimetre / 8;
  // The first corner comes back as the fifth point, which closes the outline.
  const std::array<std::pair<double, double>, 5> tour = {
      std::pair{h, -h}, {h, h}, {-h, h}, {-h, -h}, {h, -h}};
  for (const auto& [decalage, z] : {std::pair{0.0, 0.0}, std::pair{dx, zPointe}}) {
    std::array<scene3d::ScenePoint, 5> pts;
    for (size_t k = 0; k < tour.size(); ++k) pts[k] = pointScene(tour[k].first + decalage, tour[k].second, z, rouge);
    scene.ajoutePolyligne(pts);
  }
  for (const auto& [x, y] : {std::pair{h, -h}, {h, h}, {-h, -h}, {-h, h}})
    scene.ajoutePolyligne({pointScene(x, y, 0, rouge), pointScene(x + dx, y, zPointe, rouge)});
}

}  // namespace

void scene_haliko(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesHaliko& d,
                  const std::function<std::string(int)>& nomSol) {
  // The clamp keeps the layer index below within kMaxCouches, and leaving on 0 guarantees that
  // e.couches.back() has a layer to read.
  const int n = std::clamp(d.Nb_Couches_Haliko, 0, kMaxCouches);
  if (n == 0) return;
  const double diametre = Val(d.Diametre_Haliko);
  const double perimetre = Val(d.Perimetre_Haliko);
  const double angle = Val(d.Inclinaison_Haliko) * scene3d::Deg_Rad_Scene;

  scene3d::ElementsCommunsEntree e;
  e.coteSol = d.Cote_Tete_Haliko;
  for (int i = 1; i <= n; ++i) {
    const CoucheHaliko& c = d.Couches[static_cast<size_t>(i)];
    e.couches.push_back({c.Cote_Base_Haliko, nomSol ? nomSol(c.Ref_Sol_Haliko) : std::string()});
  }
  // The pile head is depth 0; the tip lies at the depth of the last layer base.
  const double longueur = Val(d.Cote_Tete_Haliko) - Val(e.couches.back().base);
  e.borneZ1 = 0;
  e.borneZ2 = longueur;
  double x1 = longueur / 4;
  // The block must hold the tip as well as the shaft. A length of 20 and a diameter of 0.5 give
  // max(5, 1) = 5 when vertical, and max(5, 1 + 10) = 11 at 30 degrees.
  x1 = std::max(x1, 2 * diametre + longueur * std::sin(std::abs(angle)));
  if (diametre > std::abs(x1)) x1 = -3 * diametre;
  if (perimetre / 4 > std::abs(x1)) x1 = -3 * perimetre / 4;
  e.borneX1 = e.borneY1 = x1;
  e.borneX2 = e.borneY2 = -x1;
  e.options.lettreZEnBout = true;
  if (!scene3d::ajouteElementsCommuns(scene, e, legendes.couches)) return;

  // Signed, so the pile leans to the side its inclination gives: 20 long at 30 degrees moves the
  // tip by 10.
  const double dx = longueur * std::sin(angle);
  // A zero dimension means that its shape is not drawn; the two tests are independent of each
  // other.
  if (diametre != 0) pieuCirculaire(scene, diametre, dx, longueur);
  if (perimetre != 0) pieuCarre(scene, perimetre, dx, longueur);
}

scene3d::SceneBuilder builderHaliko(std::function<const DonneesHaliko*()> donnees,
                                    std::function<std::string(int)> nomSol) {
  // The closure owns both callables, so it can be kept after this function returns.
  return [donnees = std::move(donnees), nomSol = std::move(nomSol)](scene3d::Scene3D& scene,
                                                                    const scene3d::LegendesScene& legendes) {
    const DonneesHaliko* d = donnees ? donnees() : nullptr;
    if (d == nullptr) return;
    scene_haliko(scene, legendes, *d, nomSol);
  };
}

}  // namespace gelva::haliko

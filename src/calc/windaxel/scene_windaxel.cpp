/*
 * Builds the drawing of the pile in its soil from the module data. scene_windaxel first hands the
 * head level, the layers and the plan bounds to the common elements, and adds the pile only if
 * those succeed. The pile starts at depth 0 and runs down to the criterion's length or to the last
 * base. builderWindaxel wraps this in a callback that fetches its inputs when called.
 */
#include "calc/windaxel/scene_windaxel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/number_forms.h"
#include "scene3d/common_elements.h"
#include "scene3d/projection.h"

namespace gelva::windaxel {
namespace {

using scene3d::pointScene;
using scene3d::ScenePoint;

constexpr int kCouleurPieu = 12;
constexpr int kFacettes = 18;
constexpr double kAngleFacette = 20;

// Plan bounds: a quarter of the depth, widened for a stout pile.
double borneX1(double profondeur, double d, double p) {
  // For positive sizes, depth 20 and diameter 1 give 5, while depth 4 and diameter 1.5 are widened
  // to 3. The perimeter branch returns a negative bound; the caller negates the result for the
  // opposite side, so the extent stays symmetric.
  double x1 = profondeur / 4;
  if (x1 < 2 * d) x1 = 2 * d;
  if (d > std::abs(x1)) x1 = -3 * d;
  if (p / 4 > std::abs(x1)) x1 = -3 * p / 4;
  return x1;
}

void facettes(scene3d::Scene3D& scene, double d, float t) {
  const Couleur rouge = QBColor(kCouleurPieu);
  // Facet i runs from 20i to 20(i + 1) degrees, so the last one, from 360 to 380, closes the ring.
  // The facet count times the angle must stay 360.
  for (int i = 1; i <= kFacettes; ++i) {
    const double a = kAngleFacette * i * scene3d::Deg_Rad_Scene;
    const double b = kAngleFacette * (i + 1) * scene3d::Deg_Rad_Scene;
    scene.ajoutePolyligne({pointScene(d * std::cos(a), d * std::sin(a), 0, rouge),
                           pointScene(d * std::cos(b), d * std::sin(b), 0, rouge),
                           pointScene(d * std::cos(b), d * std::sin(b), t, rouge),
                           pointScene(d * std::cos(a), d * std::sin(a), t, rouge)});
  }
}

void futCarre(scene3d::Scene3D& scene, double p, float t) {
  const Couleur rouge = QBColor(kCouleurPieu);
  // Half the side of the square: a perimeter of 4 gives 0.5, for a side of 1.
  const double h = p / 8;
  // The first corner is repeated at the end to close the outline.
  const std::array<std::pair<double, double>, 5> contour = {
      std::pair{h, -h}, {h, h}, {-h, h}, {-h, -h}, {h, -h}};
  for (const float z : {0.0F, t}) {
    std::vector<ScenePoint> pts;
    for (const auto& [x, y] : contour) pts.push_back(pointScene(x, y, z, rouge));
    scene.ajoutePolyligne(pts);
  }
  for (const auto& [x, y] : {std::pair{h, -h}, {h, h}, {-h, -h}, {-h, h}})
    scene.ajoutePolyligne({pointScene(x, y, 0, rouge), pointScene(x, y, t, rouge)});
}

}  // namespace

CritereScene critereDeTravail(const DonneesWindaxel& d) {
  return {d.Critere_Arret == 2, CStrSingle(d.Valeur_Critere)};
}

void scene_windaxel(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesWindaxel& d,
                    const std::function<std::string(int)>& nomSol, const CritereScene& critere) {
  const int n = std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu);
  // Must come before the last layer is read below, as there is none to read here.
  if (n == 0) return;
  scene3d::ElementsCommunsEntree e;
  e.coteSol = CStr(d.Cote_Tete);
  for (int i = 0; i < n; ++i) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(i)];
    e.couches.push_back({c.Z, nomSol ? nomSol(c.Ref_Sol) : std::string()});
  }
  const double diametre = d.Diametre_Pieu, perimetre = d.Perimetre_Pieu;
  e.borneZ1 = 0;
  // Depth from the head to the last base: levels 10 and -5 give 15.
  e.borneZ2 = Val(e.coteSol) - Val(e.couches.back().base);
  e.borneX1 = e.borneY1 = borneX1(e.borneZ2, diametre, perimetre);
  e.borneX2 = e.borneY2 = -e.borneX1;
  e.options.lettreZEnBout = true;
  if (!scene3d::ajouteElementsCommuns(scene, e, legendes.couches)) return;
  const float t = critere.longueur ? static_cast<float>(Val(critere.valeur)) : static_cast<float>(e.borneZ2);
  // The nonzero dimensions decide what is drawn here, not Forme_Pieu.
  if (diametre != 0) facettes(scene, diametre, t);
  if (perimetre != 0) futCarre(scene, perimetre, t);
}

scene3d::SceneBuilder builderWindaxel(std::function<const DonneesWindaxel*()> donnees,
                                      std::function<std::string(int)> nomSol,
                                      std::function<CritereScene(const DonneesWindaxel&)> critere) {
  // The closure owns the three callbacks, and an empty one is allowed: without critere, the stored
  // criterion is used.
  return [donnees = std::move(donnees), nomSol = std::move(nomSol), critere = std::move(critere)](
             scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes) {
    const DonneesWindaxel* d = donnees ? donnees() : nullptr;
    if (d == nullptr) return;
    scene_windaxel(scene, legendes, *d, nomSol, critere ? critere(*d) : critereDeTravail(*d));
  };
}

}  // namespace gelva::windaxel

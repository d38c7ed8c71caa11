/*
 * Turns the pile's stored texts into 3D polylines. The builder asks for the module data at each
 * rebuild, copies it into a PieuScene, replaces the foot condition when a source for it was given,
 * and hands the copy on for drawing. The soil block goes in first, sized so that the pile's foot
 * stays inside it, and the facets follow.
 */
#include "calc/joraven/scene_joraven.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "scene3d/projection.h"

namespace gelva::joraven {

namespace {

using scene3d::pointScene;

// The facet count times the step must stay 360 degrees (18 x 20), or the cylinder is left open or
// overlaps itself.
constexpr int kFacettes = 18;
constexpr double kPasFacettes = 20;  // degrees
constexpr int kCouleurPieu = 12;
constexpr double kQuartProfondeur = 4;
constexpr double kDiametresBloc = 3;
constexpr double kMargePieu = 1.1;

}  // namespace

void scene_joraven(scene3d::Scene3D& scene, const PieuScene& p, bool nomsCouches,
                   const std::function<std::string(int)>& texte) {
  // Without a layer there is no base to take the foot's depth from, and back() below needs at
  // least one.
  if (p.couches.empty()) return;
  scene3d::ElementsCommunsEntree e;
  e.coteSol = p.coteReference;
  e.couches = p.couches;
  const auto [z1, z2] = scene3d::bornesProfondeurCouches(e);
  const float g = static_cast<float>(Val(p.coteReference));
  const double d = Val(p.diametre);
  // An inclination that is not a number reads as vertical: the pile is still drawn.
  const double sinus = std::sin(Val(p.inclinaison) * scene3d::Deg_Rad_Scene);
  const double profondeurPied = scene3d::profondeurScene(g, Val(p.couches.back().base));
  const double decalage = sinus * profondeurPied;

  // Half-width of the block: a quarter of the depth, or three diameters for a thick pile, or
  // the foot's reach when the inclination takes it further.
  double a = z2 / kQuartProfondeur;
  if (d > std::abs(a)) a = -kDiametresBloc * d;
  // Comparisons use magnitudes because both widths may carry a sign; the block is then laid from a
  // to -a on both axes.
  const double portee = decalage + kMargePieu * d;
  if (std::abs(portee) > std::abs(a)) a = portee;
  e.borneX1 = e.borneY1 = a;
  e.borneX2 = e.borneY2 = -a;
  e.borneZ1 = z1;
  e.borneZ2 = z2;
  if (!scene3d::ajouteElementsCommuns(scene, e, nomsCouches)) return;
  // A zero or unreadable diameter leaves the soil block drawn, without a pile.
  if (d == 0) return;

  const Couleur rouge = QBColor(kCouleurPieu);
  const int condition = p.conditionPied;
  const std::string pied =
      condition >= 0 && condition <= 2 && texte ? " " + texte(kTextesPied[condition]) : std::string();
  // Facet i covers 20i to 20(i + 1) degrees: the first 40 from 20, the last 380 from 360, which
  // closes the ring. Only the last carries the foot's text, so it is written once.
  for (int i = 1; i <= kFacettes; ++i) {
    const double u = kPasFacettes * i * scene3d::Deg_Rad_Scene;
    const double w = kPasFacettes * (i + 1) * scene3d::Deg_Rad_Scene;
    scene.ajoutePolyligne({pointScene(d * std::cos(u), d * std::sin(u), 0, rouge),
                           pointScene(d * std::cos(w), d * std::sin(w), 0, rouge),
                           pointScene(d * std::cos(w) + decalage, d * std::sin(w), z2, rouge,
                                      i == kFacettes ? pied : std::string()),
                           pointScene(d * std::cos(u) + decalage, d * std::sin(u), z2, rouge)});
  }
}

PieuScene pieuScene(const DonneesJoraven& d, const std::function<std::string(int)>& nomSol) {
  PieuScene p;
  p.coteReference = d.Cote_Reference_Joraven;
  p.diametre = d.Diametre_Joraven;
  p.inclinaison = d.Inclinaison_Joraven;
  p.conditionPied = d.Condition_Pied_Joraven;
  // A negative count gives no layer, hence no scene, and a count too large stops at kMaxCouches;
  // rows start at 1.
  const int n = std::clamp(d.Nb_Couches_Joraven, 0, kMaxCouches);
  for (int i = 1; i <= n; ++i) {
    const CoucheJoraven& c = d.Couches[static_cast<size_t>(i)];
    p.couches.push_back({c.Cote_Base_Couche_Joraven, nomSol ? nomSol(c.Ref_Sol_Joraven) : std::string()});
  }
  return p;
}

scene3d::SceneBuilder builderJoraven(std::function<const DonneesJoraven*()> donnees,
                                     std::function<std::string(int)> nomSol, std::function<std::string(int)> texte,
                                     std::function<int(const DonneesJoraven&)> conditionPied) {
  return [donnees = std::move(donnees), nomSol = std::move(nomSol), texte = std::move(texte),
          conditionPied = std::move(conditionPied)](scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes) {
    if (!donnees) return;
    const DonneesJoraven* d = donnees();
    if (!d) return;
    PieuScene p = pieuScene(*d, nomSol);
    // Only the copy changes here, so the module data keep their stored condition.
    if (conditionPied) p.conditionPied = conditionPied(*d);
    scene_joraven(scene, p, legendes.couches, texte);
  };
}

}  // namespace gelva::joraven

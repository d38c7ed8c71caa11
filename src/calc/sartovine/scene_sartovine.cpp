/*
 * Draws the beam model in two passes over the stored text values. The first reads surfaces and
 * segments into local records and widens the plan and depth bounds with them; the common elements
 * then take those bounds, and the second pass appends the boxes and load outlines to the scene.
 * Depths grow downwards from the axis level, so whatever stands higher has the smaller number and
 * is found with std::min. The loops over elements and trapezoidal loads stop once the store is
 * full.
 */
#include "calc/sartovine/scene_sartovine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/number_forms.h"
#include "scene3d/boite_scene.h"
#include "scene3d/common_elements.h"
#include "scene3d/projection.h"

namespace gelva::sartovine {
namespace {

using scene3d::CoinPlan;
using scene3d::pointScene;

constexpr int kCouleurRouge = 4;   // axes, loaded faces, trapezoidal loads, element numbers
constexpr int kCouleurBleu = 1;    // soil block; the element numbers on the tops
constexpr int kCouleurPoutre = 2;
constexpr int kCouleurCharge = 13;
constexpr double kDiviseurCharge = 20;  // a load q is drawn q / 20 m high
constexpr double kRapportInertie = 100;

// A segment as the scene draws it: where it starts along the axis, its length, its element
// count as typed (their length is L / n), the elements drawn (whole ones up to n) and the
// depth of their top.
struct SegmentScene {
  double debut = 0, longueur = 0, n = 0, elements = 0;
  double haut = 0;
};

// Moves p by t along u; the directions used here have length 1, so t is in metres.
CoinPlan plus(CoinPlan p, double t, CoinPlan u) { return {p.x + t * u.x, p.y + t * u.y}; }

std::string numero(int i) { return std::to_string(i); }

}  // namespace

void scene_sartovine(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesSartovine& d,
                     const std::function<std::string(int)>& nomSol) {
  // The counts limit loops that index the record arrays from 1, so a stored count out of range is
  // cut to the module's maxima before it is used.
  const int NC = std::clamp(d.Nb_Couches_Sartovine, 0, kMaxCouches);
  if (NC == 0) return;
  const int NS = std::clamp(d.Nb_Lignes_Grille2_Sartovine, 0, kMaxSegments);
  const int NQ = std::clamp(d.Nb_Lignes_Grille3_Sartovine, 0, kMaxSurfaces);
  const int NT = std::clamp(d.Nb_Charges_Trapezoidales_Sartovine, 0, kMaxChargesTrapezoidales);

  scene3d::ElementsCommunsEntree e;
  e.coteSol = d.ZP_Sartovine;
  const float G = static_cast<float>(Val(e.coteSol));
  const double XP = Val(d.XP_Sartovine), YP = Val(d.YP_Sartovine), W = Val(d.DLY_Sartovine);
  const double theta = Val(d.Theta_Sartovine) * scene3d::Deg_Rad_Scene;
  // u runs along the beam and v is u turned a quarter turn, the direction of the width. At 90
  // degrees u is about (0, 1) and v about (-1, 0): the beam follows Y and widens towards negative
  // X.
  const CoinPlan u{std::cos(theta), std::sin(theta)}, v{-std::sin(theta), std::cos(theta)};
  const double zb = scene3d::profondeurScene(G, Val(d.ZP_Sartovine));

  for (int k = 1; k <= NC; ++k) {
    const Couche& c = d.Couches[static_cast<size_t>(k)];
    // An empty nomSol leaves the layers unnamed; calling it would throw.
    e.couches.push_back({c.col[kCoteBase], nomSol ? nomSol(c.refSol) : std::string()});
    e.borneZ2 = std::max(e.borneZ2, static_cast<double>(G) - Val(c.col[kCoteBase]));
  }

  struct SurfaceScene {
    std::array<CoinPlan, 4> coins;
    double face = 0, haut = 0;
  };
  std::vector<SurfaceScene> surfaces;
  for (int i = 1; i <= NQ; ++i) {
    const Surface& s = d.Grille_B_Sartovine[static_cast<size_t>(i)];
    SurfaceScene q;
    q.coins = scene3d::rectangleCharge(Val(s[1]), Val(s[2]), Val(s[4]), Val(s[5]), Val(s[6]));
    // Column 3 is a level and column 7 the load: with the axis at 10, a face at 8 and a load of
    // 40, the face lies at depth 2 and the top at 2 - 40 / 20 = 0.
    q.face = static_cast<double>(G) - Val(s[3]);
    q.haut = q.face - Val(s[7]) / kDiviseurCharge;
    e.borneZ1 = std::min(e.borneZ1, q.haut);
    surfaces.push_back(q);
  }

  // Heights against the largest product of inertia: ln(100 I / Imax), at least 0.5 m; a
  // product that is not positive, or a beam without one, gets the least height.
  double imax = 0;
  for (int i = 1; i <= NS; ++i) imax = std::max(imax, Val(d.Grille_A_Sartovine[static_cast<size_t>(i)][kInertie]));
  const double iref = imax / kRapportInertie;
  std::vector<SegmentScene> segments;
  double debut = 0;
  for (int i = 1; i <= NS; ++i) {
    const Segment& s = d.Grille_A_Sartovine[static_cast<size_t>(i)];
    SegmentScene g;
    g.debut = debut;
    g.longueur = Val(s[kLongueur]);
    g.n = Val(s[kNbElements]);
    // A count below 1 draws nothing, which also keeps L / n from being evaluated with n = 0
    // further down. A count of 3.7 draws 3 elements, each L / 3.7 long.
    g.elements = g.n >= 1 ? std::floor(g.n) : 0;
    const double I = Val(s[kInertie]);
    // The value is negative because it goes upwards. With Imax = 5, iref is 0.05: I = 5 gives ln
    // 100, about 4.61 m, and I = 0.08 gives ln 1.6, about 0.47 m, which the std::min below raises
    // to 0.5 m. The logarithm is taken only when both products are positive.
    const double hauteur = I > 0 && iref > 0 ? -std::log(I / iref) : -kHauteurMinimale;
    e.borneZ1 = std::min(e.borneZ1, hauteur);
    g.haut = zb + std::min(hauteur, -kHauteurMinimale);
    segments.push_back(g);
    debut += g.longueur;
  }

  // Plan bounds: X2 and Y2 from 0, X1 and Y1 from the beam's origin, each step reading the
  // bounds as the steps before it left them.
  const double Lt = debut;
  e.borneX1 = XP;
  e.borneY1 = YP;
  if (e.borneX1 + Lt * u.x > e.borneX2) e.borneX2 = e.borneX1 + Lt * u.x;
  // The width comes off X because v points that way for angles between 0 and 180 degrees: with XP
  // = 0, W = 1 and a beam at 90 degrees, X1 becomes about -1.
  if (e.borneX1 + Lt * u.x - W < e.borneX1) e.borneX1 = e.borneX1 + Lt * u.x - W;
  if (e.borneY1 + W + Lt * u.y > e.borneY2) e.borneY2 = e.borneY1 + W + Lt * u.y;
  if (e.borneY1 + Lt * u.y < e.borneY1) e.borneY1 = e.borneY1 + Lt * u.y;
  for (const SurfaceScene& q : surfaces)
    for (const CoinPlan& c : q.coins) {
      e.borneX1 = std::min(e.borneX1, c.x);
      e.borneX2 = std::max(e.borneX2, c.x);
      e.borneY1 = std::min(e.borneY1, c.y);
      e.borneY2 = std::max(e.borneY2, c.y);
    }

  e.options.margeYBas = e.options.margeYHaut = 0.25;
  e.options.lettreZEnBout = true;
  e.options.nomsSurC2 = true;
  // The bounds in e must be complete by now, and a refusal here ends the drawing before any load
  // or beam element is added.
  if (!scene3d::ajouteElementsCommuns(scene, e, legendes.couches)) return;

  const Couleur rouge = QBColor(kCouleurRouge), bleu = QBColor(kCouleurBleu), vert = QBColor(kCouleurPoutre);
  const Couleur magenta = QBColor(kCouleurCharge);
  for (size_t i = 0; i < surfaces.size(); ++i) {
    scene3d::PointsBoite p = scene3d::pointsBoite(surfaces[i].coins, surfaces[i].face, surfaces[i].haut, rouge, magenta);
    if (legendes.charges) p[6].libelle = "q" + numero(static_cast<int>(i + 1));
    scene3d::ajouteBoite(scene, p);
  }

  const CoinPlan origine{XP, YP};
  // Runs on across the segments: after a segment of 3 elements, the next one starts at number 4.
  int n = 0;
  for (size_t i = 0; i < segments.size() && !scene.estPleine(); ++i) {
    const SegmentScene& g = segments[i];
    const CoinPlan P = plus(origine, g.debut, u);
    // A count no store could hold ends with the store.
    for (double j = 1; j <= g.elements && !scene.estPleine(); ++j) {
      ++n;
      // Both ends are computed from the start of the segment rather than added up, so the end of
      // one element and the start of the next are the same point.
      const CoinPlan p1 = plus(P, (j - 1) * g.longueur / g.n, u), p2 = plus(P, j * g.longueur / g.n, u);
      scene3d::PointsBoite p = scene3d::pointsBoite({p1, p2, plus(p2, W, v), plus(p1, W, v)}, zb, g.haut, vert, vert);
      if (legendes.poutres) {
        p[3].couleur = rouge;
        p[3].libelle = " " + numero(n);
        p[6].libelle = "P" + numero(static_cast<int>(i + 1));
        p[11].couleur = bleu;
        p[11].libelle = " " + numero(n);
        p[13].couleur = bleu;
        p[13].libelle = " " + numero(n + 1);
      }
      scene3d::ajouteBoite(scene, p);
    }
  }

  double total = 0;
  for (const SegmentScene& g : segments) total += g.elements;
  for (int i = 1; i <= NT && !scene.estPleine(); ++i) {
    const ChargeTrapeze& t = d.Grille_D_Sartovine[static_cast<size_t>(i)];
    const double element = Val(t[1]);
    // This also protects the search below: without segments the total is 0 and the load is
    // skipped, and otherwise the search stops on a segment with at least one element, so g.n is
    // not 0.
    if (!(element >= 1 && element <= total)) continue;
    // The segment whose elements reach the load's element, and the element's rank there.
    size_t k = 0;
    double avant = 0;
    while (k + 1 < segments.size() && avant + segments[k].elements < element) avant += segments[k++].elements;
    const SegmentScene& g = segments[k];
    const double pas = g.longueur / g.n;
    // With segments of 3 and 4 elements, a load on element 5 stops at the second segment with
    // avant = 3, and begins 5 - 3 - 1 = 1 element length from that segment's start.
    const CoinPlan t1 = plus(origine, g.debut + (element - avant - 1) * pas, u), t2 = plus(t1, pas, u);
    const CoinPlan t3 = plus(t2, W, v), t4 = plus(t1, W, v);
    const double za = g.haut - Val(t[2]) / kDiviseurCharge, zc = g.haut - Val(t[3]) / kDiviseurCharge;
    // The first corner is repeated at the end to close the outline.
    scene.ajoutePolyligne({pointScene(t1.x, t1.y, za, rouge),
                           pointScene(t2.x, t2.y, zc, rouge, legendes.charges ? "c" + numero(i) : ""),
                           pointScene(t3.x, t3.y, zc, rouge), pointScene(t4.x, t4.y, za, rouge),
                           pointScene(t1.x, t1.y, za, rouge)});
    // Four uprights join the corners of the outline to the top of the element.
    const std::pair<CoinPlan, double> aretes[] = {{t1, za}, {t2, zc}, {t3, zc}, {t4, za}};
    for (const auto& [c, z] : aretes)
      scene.ajoutePolyligne({pointScene(c.x, c.y, z, rouge), pointScene(c.x, c.y, g.haut, rouge)});
  }
}

scene3d::SceneBuilder builderSartovine(std::function<const DonneesSartovine*()> donnees,
                                       std::function<std::string(int)> nomSol) {
  // The lambda owns both functions, so the builder can be kept and run after this call has
  // returned.
  return [donnees = std::move(donnees), nomSol = std::move(nomSol)](scene3d::Scene3D& scene,
                                                                      const scene3d::LegendesScene& legendes) {
    const DonneesSartovine* d = donnees ? donnees() : nullptr;
    if (d) scene_sartovine(scene, legendes, *d, nomSol);
  };
}

}  // namespace gelva::sartovine

/*
 * Appends the polylines of a footing in its soil, in a frame where x and y start at a footing
 * corner and z is a depth that grows downwards. scene_tarvelo gathers the bounds of profile,
 * footing and slope, passes them to ajouteElementsCommuns, and sizes the markers and the load
 * arrow from what that call returns, so the common elements have to come first. Levels become
 * depths through profondeurScene against a single ground level. builderTarvelo wraps this in a
 * closure that fetches the data again on each run.
 */
#include "calc/tarvelo/scene_tarvelo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number_forms.h"
#include "scene3d/common_elements.h"
#include "scene3d/projection.h"
#include "translation/unit_names.h"

namespace gelva::tarvelo {

namespace {

using scene3d::pointScene;
using scene3d::Scene3D;

// Drawn slab thickness, a fixed value in the same unit as B and L; no field of the data changes
// it.
constexpr double kEpaisseurSemelle = 0.5;
constexpr double kMarge = 0.25;
constexpr double kDiviseurProfondeur = 5;
// This count times kPasCercle must stay 360, here 18 x 20, or the ring is left open or overlaps
// itself.
constexpr int kFacettesCercle = 18;
constexpr double kPasCercle = 20;      // degrees between facets
constexpr double kOuvertureFleche = 20;  // degrees of each head stroke off the shaft

double tanPente(const DonneesTarvelo& d) {
  return std::tan(d.Pente_Talus_Tarvelo * scene3d::Deg_Rad_Scene);
}

// Level of the slope face at the footing side, and the abscissas where it meets a level.
double niveauFace(const DonneesTarvelo& d) {
  return d.Cote_Zd_Tarvelo + d.Distance_Talus_Tarvelo * tanPente(d);
}
// The face crosses the base level at x = -Distance_Talus_Tarvelo. With a base at 100, a distance
// of 3 and a tangent of 0.5, niveauFace gives 101.5, so level 101 is met at x = -1 and level 95 at
// x = -13. The division needs a non-zero tangent, which talusDessine checks before scene_tarvelo
// comes here.
double abscisseFace(const DonneesTarvelo& d, double niveau) {
  return (niveau - niveauFace(d)) / tanPente(d);
}

std::string libelleMarqueur(const LigneProfil& l, int unites) {
  const std::string kpa = translation::nomsUnites(" kPa", unites);
  return "z = " + Trim(l.cote) + " - pl* = " + Trim(l.pressionLimite) + kpa + " - Em = " + Trim(l.module) + kpa;
}

// Two upright diamonds of half-size a, one in the x-z plane and one in the y-z plane, drawn as one
// polyline. Both start and end at the top point (p - a), which is why that point is repeated in
// the middle. The label hangs on a single vertex so that it appears once.
void ajouteMarqueur(Scene3D& s, double cx, double cy, double p, double a, std::string libelle) {
  const Couleur c = QBColor(12);
  s.ajoutePolyligne({pointScene(cx, cy, p - a, c), pointScene(cx + a, cy, p, c, std::move(libelle)),
                     pointScene(cx, cy, p + a, c), pointScene(cx - a, cy, p, c),
                     pointScene(cx, cy, p - a, c), pointScene(cx, cy, p - a, c),
                     pointScene(cx, cy + a, p, c), pointScene(cx, cy, p + a, c),
                     pointScene(cx, cy - a, p, c), pointScene(cx, cy, p - a, c)});
}

// Rectangle: the slab (base face, labelled top face, edges) then the column up to the ground.
void ajouteSemelleRectangulaire(Scene3D& s, double b, double l, double d, double g) {
  // Depths grow downwards, so the top of the slab is the smaller number: a base at 1.5 puts it at
  // 1.0.
  const double haut = d - kEpaisseurSemelle;
  // Corners in drawing order, the first one repeated to close the outline.
  const double xs[] = {0, b, b, 0, 0};
  const double ys[] = {0, 0, l, l, 0};
  auto face = [&](double z, Couleur c, bool libelles) {
    std::array<scene3d::ScenePoint, 5> pts;
    for (std::size_t k = 0; k < 5; ++k) pts[k] = pointScene(xs[k], ys[k], z, c);
    if (libelles) {
      pts[1].libelle = "B=" + Str(b) + " m";
      pts[2].libelle = "L=" + Str(l) + " m";
    }
    s.ajoutePolyligne(pts);
  };
  auto aretes = [&](double z1, double z2, Couleur c) {
    const double ax[] = {0, b, 0, b};
    const double ay[] = {0, 0, l, l};
    for (std::size_t k = 0; k < 4; ++k)
      s.ajoutePolyligne({pointScene(ax[k], ay[k], z1, c), pointScene(ax[k], ay[k], z2, c)});
  };
  const Couleur dalle = QBColor(4);
  face(d, dalle, false);
  face(haut, dalle, true);
  aretes(d, haut, dalle);
  const Couleur colonne = QBColor(1);
  // Only the column's upper outline is needed: its lower one coincides with the top face of the
  // slab.
  face(g, colonne, false);
  aretes(g, haut, colonne);
}

// Circle of diameter B centred at (B / 2, B / 2): 18 facets of slab, then 18 of column.
void ajouteSemelleCirculaire(Scene3D& s, double b, double d, double g) {
  const double r = b / 2;
  auto px = [&](int j) { return r + r * std::cos(kPasCercle * j * scene3d::Deg_Rad_Scene); };
  auto py = [&](int j) { return r + r * std::sin(kPasCercle * j * scene3d::Deg_Rad_Scene); };
  const double haut = d - kEpaisseurSemelle;
  // Each facet is three sides of a panel: along the top, down at angle j + 1, back along the other
  // edge. The side at angle j comes from the facet before it, and facet 18 ends at 380 degrees,
  // which is the 20 degrees where facet 1 began. The second level may lie below haut (slab) or
  // above it (column).
  auto facettes = [&](double bas, Couleur c) {
    for (int j = 1; j <= kFacettesCercle; ++j)
      s.ajoutePolyligne({pointScene(px(j), py(j), haut, c), pointScene(px(j + 1), py(j + 1), haut, c),
                         pointScene(px(j + 1), py(j + 1), bas, c), pointScene(px(j), py(j), bas, c)});
  };
  facettes(d, QBColor(12));
  facettes(g, QBColor(1));
}

// The arrow's point rests on the slab top, shifted from the footing centre by the eccentricities,
// and its shaft rises from there. Delta tilts it in the x-z plane only: at 0 the tail is straight
// above the point, at 90 degrees it lies level towards +x.
void ajouteCharge(Scene3D& s, const DonneesTarvelo& d, double profondeurHaut, double taille,
                  bool libelle, int unites) {
  const CasCourant& c = d.courant;
  const Couleur coul = QBColor(4);
  const double ax = d.Largeur_B_Tarvelo / 2 + c.Excentrement_e_Tarvelo;
  const double ay = d.Longueur_L_Tarvelo / 2 + c.Excentrement_e2_Tarvelo;
  const double az = profondeurHaut;
  const double delta = c.Delta_Tarvelo * scene3d::Deg_Rad_Scene;
  s.ajoutePolyligne({pointScene(ax, ay, az, coul),
                     pointScene(ax + taille * std::sin(delta), ay, az - taille * std::cos(delta), coul,
                                libelle ? "Q = " + CStr(c.Charge_Q_Tarvelo) + translation::nomsUnites(" kN", unites) : "")});
  // Head strokes leave the same point as the shaft, a tenth of its length, turned 20 degrees to
  // either side of it.
  const double tete = taille / 10;
  for (double cote : {-kOuvertureFleche, kOuvertureFleche}) {
    const double a = delta + cote * scene3d::Deg_Rad_Scene;
    s.ajoutePolyligne({pointScene(ax, ay, az, coul),
                       pointScene(ax + tete * std::sin(a), ay, az - tete * std::cos(a), coul)});
  }
}

}  // namespace

bool talusDessine(const DonneesTarvelo& d) {
  if (!d.Talus_Tarvelo) return false;
  // abscisseFace divides by this tangent, so zero or a non-finite value must be turned away here.
  const double t = tanPente(d);
  return std::isfinite(t) && t != 0;
}

void scene_tarvelo(Scene3D& scene, const DonneesTarvelo& d, const scene3d::LegendesScene& legendes, int unites) {
  // Rows are numbered from 1 to n; the clamp keeps a bad count from indexing past the table.
  const int n = std::clamp(d.Nb_Profil_Tarvelo, 0, kMaxLignesProfil);
  if (n == 0) return;
  const bool talus = talusDessine(d);
  const double b = d.Largeur_B_Tarvelo;
  const double l = d.Longueur_L_Tarvelo;
  const auto& profil = d.Profil;
  const std::size_t dernier = static_cast<std::size_t>(n);

  scene3d::ElementsCommunsEntree e;
  e.coteSol = CStr(d.Cote_TN_Tarvelo);
  // The ground level is read back from its own text and held in single precision; the same value
  // serves for each depth below, so they all share one origin.
  const float sol = static_cast<float>(Val(e.coteSol));
  e.couches = {{profil[dernier].cote, {}}};
  for (std::size_t i = 1; i <= dernier; ++i)
    e.borneZ2 = std::max(e.borneZ2, static_cast<double>(scene3d::profondeurScene(sol, Val(profil[i].cote))));
  // The crest is where the face reaches ground level. It may fall on either side of x = 0, hence
  // the minimum with the footing's own edges just below.
  const double crete = talus ? abscisseFace(d, d.Cote_TN_Tarvelo) : 0;
  e.borneX1 = std::min({crete, 0.0, b});
  e.borneX2 = std::max(0.0, b);
  e.borneY1 = std::min(0.0, l);
  e.borneY2 = std::max(0.0, l);
  // The low x side belongs to the slope, so it gets a margin only when there is none.
  e.options.margeXBas = talus ? 0 : kMarge;
  e.options.margeXHaut = e.options.margeYBas = e.options.margeYHaut = kMarge;
  e.options.diviseurProfondeur = kDiviseurProfondeur;
  const auto commun = scene3d::ajouteElementsCommuns(scene, e, false);
  if (!commun) return;
  // Common scale of the symbols: an axis length of 0.9 gives a shaft of 9, head strokes of 0.9 and
  // markers of half-size 0.2.
  const double taille = commun->longueurAxes * 10;

  const double a = taille / 45;
  for (std::size_t i = 1; i <= dernier; ++i)
    ajouteMarqueur(scene, b / 2, l / 2, scene3d::profondeurScene(sol, Val(profil[i].cote)), a,
                   legendes.couches ? libelleMarqueur(profil[i], unites) : std::string());

  const double base = scene3d::profondeurScene(sol, d.Cote_Zd_Tarvelo);
  const double g = scene3d::profondeurScene(sol, d.Cote_TN_Tarvelo);
  if (d.Type_Fondation_Tarvelo == kTypeCirculaire)
    ajouteSemelleCirculaire(scene, b, base, g);
  else
    ajouteSemelleRectangulaire(scene, b, l, base, g);
  ajouteCharge(scene, d, base - kEpaisseurSemelle, taille, legendes.charges, unites);

  if (!talus) return;
  // The foot of the face is taken at the level of the last row, the level also given as the base
  // of the single soil layer.
  const double xt = abscisseFace(d, Val(profil[dernier].cote));
  const double bas = commun->profondeurDerniereBase;
  const Couleur c = QBColor(1);
  const double xa = commun->xa, ya = commun->ya, yb = commun->yb;
  // The ground and bottom outlines are left open on the xa side; they supply the crest and foot
  // lines, and the last polyline joins them with the two sloping edges.
  scene.ajoutePolyligne({pointScene(xa, ya, g, c), pointScene(crete, ya, g, c),
                         pointScene(crete, yb, g, c), pointScene(xa, yb, g, c)});
  scene.ajoutePolyligne({pointScene(xa, ya, bas, c), pointScene(xt, ya, bas, c),
                         pointScene(xt, yb, bas, c), pointScene(xa, yb, bas, c)});
  scene.ajoutePolyligne({pointScene(crete, ya, g, c), pointScene(xt, ya, bas, c),
                         pointScene(xt, yb, bas, c), pointScene(crete, yb, g, c)});
}

scene3d::SceneBuilder builderTarvelo(std::function<const DonneesTarvelo*()> donnees, std::function<int()> unites) {
  return [donnees = std::move(donnees), unites = std::move(unites)](Scene3D& scene,
                                                                    const scene3d::LegendesScene& legendes) {
    // Calling an empty std::function throws, so both getters are tested before use.
    if (!donnees) return;
    if (const DonneesTarvelo* d = donnees()) scene_tarvelo(scene, *d, legendes, unites ? unites() : 1000);
  };
}

}  // namespace gelva::tarvelo

#include "scene3d/view_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/number_forms.h"
#include "scene3d/projection.h"
#include "scene3d/scene_drawing.h"

namespace gelva::scene3d {

namespace {
constexpr double kAngleXAjuste = -53;
constexpr double kAngleYAjuste = -37;
// Blank left round the drawing, a fraction of the picture on each side.
constexpr double kMarge = 0.04;
// The least extent shown, in metres: a model reduced to a point or a line still has a scale.
constexpr double kEtendueMinimale = 1;
// A label wider than this fraction of the picture is not allowed to shrink the model to
// nothing: the model keeps at least the rest of the picture.
constexpr double kLibelleMaximal = 0.5;
// Rounds of the scale: the labels' room in metres depends on the scale it gives.
constexpr int kTours = 8;

struct Boite {
  double u0 = INFINITY, v0 = INFINITY, u1 = -INFINITY, v1 = -INFINITY;
  void ajoute(double u, double v) {
    if (!std::isfinite(u) || !std::isfinite(v)) return;
    u0 = std::min(u0, u);
    u1 = std::max(u1, u);
    v0 = std::min(v0, v);
    v1 = std::max(v1, v);
  }
  bool vide() const { return u0 > u1; }
};

struct Libelle {
  double u, v, largeur, hauteur;  // its top-left corner in metres, its size in pixels
};

}  // namespace

EtenduesEcran calcul_extremite(const Scene3D& scene, const Angles& angles) {
  const Projection projette(angles);
  EtenduesEcran e;
  for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k) {
    const ScenePoint& pt = scene.point(k);
    if (pt.couleur != kBleuFonce) continue;
    const PointEcran q = projette(pt.x.value_or(0), pt.y.value_or(0), pt.z);
    e.Ecran_X_Max = std::max(e.Ecran_X_Max, q.u);
    e.Ecran_Y_Max = std::max(e.Ecran_Y_Max, q.v);
    e.Ecran_X_Min = std::min(e.Ecran_X_Min, q.u);
    e.Ecran_Y_Min = std::min(e.Ecran_Y_Min, static_cast<double>(CLng(q.v)));
  }
  return e;
}

bool cadrable(const Scene3D& scene) {
  for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k)
    if (scene.point(k).couleur == kBleuFonce) return true;
  return false;
}

void mise_echelle(VueScene& vue, const Scene3D& scene, const TailleImage& image, const MesureLibelle& mesure) {
  vue.Angle_X = kAngleXAjuste;
  vue.Angle_Y = kAngleYAjuste;
  vue.Angle_Z = 0;
  // What the drawing puts on the picture at those angles, its vertical centring included.
  Boite traits;
  std::vector<Libelle> libelles;
  const double largeurMax = kLibelleMaximal * std::max(image.largeur, 1.0);
  const double hauteurMax = kLibelleMaximal * std::max(image.hauteur, 1.0);
  for (const TraitEcran& t : rotation(scene, vue.angles())) {
    traits.ajoute(t.u1, t.v1);
    traits.ajoute(t.u2, t.v2);
    if (t.libelle.empty() || !mesure || !std::isfinite(t.u2) || !std::isfinite(t.v2)) continue;
    const auto [l, h] = mesure(t.libelle);
    libelles.push_back({t.u2, t.v2, std::min(l, largeurMax), std::min(h, hauteurMax)});
  }
  if (traits.vide()) {
    vue.echelle = echelleParDefaut(image);
    return;
  }
  // Metres a pixel: the drawing with the labels at that scale inside the picture less its
  // margins. The labels' room grows as the scale does, so the scale is taken again from the
  // room they then need, until it settles.
  const double largeur = std::max(image.largeur, 1.0) * (1 - 2 * kMarge);
  const double hauteur = std::max(image.hauteur, 1.0) * (1 - 2 * kMarge);
  Boite tout = traits;
  double parPixel = 0;
  for (int tour = 0; tour < kTours; ++tour) {
    const double etendueU = std::max(tout.u1 - tout.u0, kEtendueMinimale);
    const double etendueV = std::max(tout.v1 - tout.v0, kEtendueMinimale);
    parPixel = std::max(etendueU / largeur, etendueV / hauteur);
    tout = traits;
    for (const Libelle& l : libelles) {
      tout.ajoute(l.u, l.v);
      tout.ajoute(l.u + l.largeur * parPixel, l.v + l.hauteur * parPixel);
    }
  }
  EchelleImage& s = vue.echelle;
  s.ScaleHeight = parPixel * std::max(image.hauteur, 1.0);
  s.ScaleWidth = s.ScaleHeight * proportions(image);
  s.ScaleLeft = (tout.u0 + tout.u1) / 2 - s.ScaleWidth / 2;
  s.ScaleTop = (tout.v0 + tout.v1) / 2 - s.ScaleHeight / 2;
}

}  // namespace gelva::scene3d

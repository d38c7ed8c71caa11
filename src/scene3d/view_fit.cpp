#include "scene3d/view_fit.h"

#include <algorithm>

#include "base/number_forms.h"
#include "scene3d/projection.h"

namespace gelva::scene3d {

namespace {
constexpr double kAngleXAjuste = -53;
constexpr double kAngleYAjuste = -37;
// Units above and below the extents: 15, or a quarter of the extents for a model smaller
// than 60 units, which would otherwise show small in the middle of the picture.
constexpr double kMarge = 15;
constexpr double kFractionMarge = 0.25;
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

void mise_echelle(VueScene& vue, const Scene3D& scene, const TailleImage& image) {
  const EtenduesEcran e = calcul_extremite(scene, vue.angles());
  vue.Angle_X = kAngleXAjuste;
  vue.Angle_Y = kAngleYAjuste;
  if (e.Ecran_X_Max > 0) {
    EchelleImage& s = vue.echelle;
    const double marge = std::min(kMarge, kFractionMarge * (e.Ecran_Y_Max - e.Ecran_Y_Min));
    s.ScaleHeight = (e.Ecran_Y_Max + marge) - (e.Ecran_Y_Min - marge);
    s.ScaleTop = -s.ScaleHeight / 2;
    s.ScaleWidth = s.ScaleHeight * proportions(image);
    s.ScaleLeft = -s.ScaleWidth / 2;
  } else {
    vue.echelle = echelleParDefaut(image);
  }
}

}  // namespace gelva::scene3d

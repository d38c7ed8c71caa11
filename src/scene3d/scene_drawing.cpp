#include "scene3d/scene_drawing.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::scene3d {

namespace {

// The first n characters of a UTF-8 text (continuation bytes never start a character).
std::string_view premiersCaracteres(std::string_view s, std::size_t n) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (caracteres == n) return s.substr(0, i);
    ++caracteres;
  }
  return s;
}

bool polyligneOuverte(int n) { return n == 4 || n == 10; }

}  // namespace

std::string libelleAffiche(std::string_view libelle) {
  return Trim(premiersCaracteres(libelle, kLongueurLibelle));
}

std::vector<Trait> traitsScene(const Scene3D& scene) {
  std::vector<Trait> traits;
  const int dernier = scene.Scene_Dernier_Point();
  int p = 1;
  for (int i = 1; i <= scene.Scene_Nb_Polylignes(); ++i) {
    const int n = scene.Scene_Nb_Points(i);
    // The polyline's number is read as a point number here; a builder that could not
    // compute an abscissa relies on it to end the drawing there.
    if (!scene.Scene_X(i)) break;
    const int pas = n == 2 ? 2 : 1;
    const int traitsDeLaPolyligne = pas == 2 ? 1 : (polyligneOuverte(n) ? n - 1 : n);
    for (int t = 0; t < traitsDeLaPolyligne; ++t, p += pas) {
      // The closing stroke of the last polyline would run to a point that does not exist.
      if (p + 1 > dernier) continue;
      std::string_view libelle = premiersCaracteres(scene.Scene_Libelle(p), kLongueurLibelle);
      if (pas == 2 && libelle.empty()) libelle = scene.Scene_Libelle(p + 1);
      traits.push_back({p, p + 1, scene.Scene_Couleur(p), libelleAffiche(libelle)});
    }
    if (polyligneOuverte(n)) ++p;
  }
  return traits;
}

double decalageVertical(const Scene3D& scene) {
  double zmax = scene.Scene_Z(1);
  double zmin = zmax;
  for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k) {
    const ScenePoint& pt = scene.point(k);
    if (!pt.x) break;
    if (pt.couleur != kBleuFonce) continue;
    zmax = std::max(zmax, static_cast<double>(pt.z));
    zmin = std::min(zmin, static_cast<double>(pt.z));
  }
  return (zmax - zmin) / 2;
}

std::vector<TraitEcran> rotation(const Scene3D& scene, const Angles& angles) {
  const Projection projette(angles);
  const double s = decalageVertical(scene);
  auto ecran = [&](int k) {
    const ScenePoint& pt = scene.point(k);
    return projette(pt.x.value_or(0), pt.y.value_or(0), pt.z - s);
  };
  std::vector<TraitEcran> traits;
  for (Trait& t : traitsScene(scene)) {
    const PointEcran a = ecran(t.de);
    const PointEcran b = ecran(t.a);
    traits.push_back({a.u, a.v, b.u, b.v, t.couleur, std::move(t.libelle)});
  }
  return traits;
}

}  // namespace gelva::scene3d

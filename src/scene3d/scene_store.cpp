/*
 * Holds the scene as one flat run of points plus a point count per polyline, appended whole and
 * read back by numbers from 1.
 */
#include "scene3d/scene_store.h"

namespace gelva::scene3d {

ScenePoint pointScene(double x, double y, double z, Couleur couleur, std::string libelle) {
  return ScenePoint{x, y, static_cast<float>(z), couleur, std::move(libelle)};
}

Scene3D::Scene3D() {
  points_.reserve(kMaxPoints);
  comptes_.reserve(kMaxPolylignes);
}

void Scene3D::vide() {
  points_.clear();
  comptes_.clear();
  plein_ = false;
  Scene_Cote_Sol = 0;
  Scene_Borne_X1 = Scene_Borne_X2 = Scene_Borne_Y1 = Scene_Borne_Y2 = 0;
  Scene_Borne_Z1 = Scene_Borne_Z2 = 0;
  Scene_Etendue_X = Scene_Etendue_Y = Scene_Etendue_Z = 0;
  moduleScene = 0;
}

bool Scene3D::ajoutePolyligne(std::span<const ScenePoint> points) {
  // An empty span is refused without marking the store full.
  if (points.empty() || plein_) return false;
  if (Scene_Nb_Polylignes() >= kMaxPolylignes ||
      points.size() > static_cast<std::size_t>(kMaxPoints - Scene_Dernier_Point())) {
    // With 7490 points stored, a polyline of 12 does not fit in the 10 places left and sets the
    // flag; a later one of 2 is refused too.
    plein_ = true;
    return false;
  }
  points_.insert(points_.end(), points.begin(), points.end());
  comptes_.push_back(static_cast<int>(points.size()));
  return true;
}

bool Scene3D::ajoutePolyligne(std::initializer_list<ScenePoint> points) {
  return ajoutePolyligne(std::span<const ScenePoint>(points.begin(), points.size()));
}

int Scene3D::Scene_Nb_Points(int i) const {
  if (i < 1 || i > Scene_Nb_Polylignes()) return 0;
  return comptes_[static_cast<std::size_t>(i - 1)];
}

const ScenePoint& Scene3D::point(int k) const {
  // One shared empty point, so the reference returned for a bad number stays valid.
  static const ScenePoint kVide{};
  if (k < 1 || k > Scene_Dernier_Point()) return kVide;
  return points_[static_cast<std::size_t>(k - 1)];
}

}  // namespace gelva::scene3d

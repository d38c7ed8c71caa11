#pragma once
// The 3D scene store: coloured, labelled points cut into polylines, rebuilt whole from the
// current module's data and drawn by the 3D window.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/qb_color.h"

namespace gelva::scene3d {

// The colour the 3D view keys on: dark-blue points make the soil block and set the
// vertical centring and the fit of the view.
inline constexpr Couleur kBleuFonce = 0x800000;

// One point: model x and y in metres, z the depth below the ground level (positive
// downwards, single precision as the builders compute it), its colour and its label.
// An empty x or y marks a point whose value could not be computed; it reads as 0.
struct ScenePoint {
  std::optional<double> x;
  std::optional<double> y;
  float z = 0;
  Couleur couleur = 0;
  std::string libelle;
};

// A point as the builders write it (z rounded to single precision).
ScenePoint pointScene(double x, double y, double z, Couleur couleur, std::string libelle = {});

// The store. Points and polylines are numbered from 1; polyline i + 1 takes the points that
// follow those of polyline i. Whole polylines only: an append that would pass a capacity is
// refused, and so is every append after it until the next reset, so the store always holds
// a prefix of the scene with counts that match the points.
class Scene3D {
 public:
  static constexpr int kMaxPoints = 7500;
  static constexpr int kMaxPolylignes = 2500;

  Scene3D();

  // Back to the empty store: no point, no polyline, no label, working values at 0.
  void vide();

  // Appends one polyline of at least one point; false when refused.
  bool ajoutePolyligne(std::span<const ScenePoint> points);
  bool ajoutePolyligne(std::initializer_list<ScenePoint> points);
  // True once an append was refused since the last reset.
  bool estPleine() const { return plein_; }

  int Scene_Nb_Polylignes() const { return static_cast<int>(comptes_.size()); }
  // Number of the last point stored (0 when empty).
  int Scene_Dernier_Point() const { return static_cast<int>(points_.size()); }
  // Point count of polyline i; 0 for a slot that holds no polyline.
  int Scene_Nb_Points(int i) const;
  // Point k; an empty point (no x, no y, z 0, colour 0, no label) for a slot that holds none.
  const ScenePoint& point(int k) const;
  std::optional<double> Scene_X(int k) const { return point(k).x; }
  std::optional<double> Scene_Y(int k) const { return point(k).y; }
  float Scene_Z(int k) const { return point(k).z; }
  Couleur Scene_Couleur(int k) const { return point(k).couleur; }
  const std::string& Scene_Libelle(int k) const { return point(k).libelle; }

  // The module whose builder filled the store (0: none), whose study its printed page names.
  int moduleScene = 0;

  // Working values of the builders; the drawing reads none of them.
  float Scene_Cote_Sol = 0;
  double Scene_Borne_X1 = 0, Scene_Borne_X2 = 0;
  double Scene_Borne_Y1 = 0, Scene_Borne_Y2 = 0;
  double Scene_Borne_Z1 = 0, Scene_Borne_Z2 = 0;
  double Scene_Etendue_X = 0, Scene_Etendue_Y = 0, Scene_Etendue_Z = 0;

 private:
  std::vector<ScenePoint> points_;
  std::vector<int> comptes_;
  bool plein_ = false;
};

}  // namespace gelva::scene3d

#pragma once
// The camera of the perspective view: where it stands, where it looks, and the view pyramid
// that fits the scene into a drawing target.
#include <array>

#include "scene3d/scene_store.h"

namespace gelva::legacy {

// The camera distance from the scene's extents: the largest of the x extent, the y extent and
// three quarters of the z extent (strict comparisons, so an equal value keeps the earlier one);
// 0 when none is positive.
float distance_camera(const scene3d::Scene3D& scene);

// Camera_X, Camera_Y, Camera_Z: -Recul_Camera each, or -50 each when the distance is 0.
struct CameraPosition {
  double Camera_X = 0, Camera_Y = 0, Camera_Z = 0;
};
CameraPosition positionCamera(float Recul_Camera);

using Vec3 = std::array<double, 3>;

// A point in camera coordinates: X to the right, Y upwards, Z the depth along the line of sight.
struct CameraPoint {
  double X = 0, Y = 0;
  float Z = 0;
};

// The camera stands at its position and looks at the centre of the scene's points; the scene's
// depth grows downwards, so "up" on the drawing is towards smaller z.
class Camera {
 public:
  Camera() = default;
  Camera(const CameraPosition& position, const Vec3& target);

  CameraPoint toCamera(const scene3d::ScenePoint& p) const;
  const CameraPosition& position() const { return position_; }

 private:
  CameraPosition position_;
  Vec3 right_{1, 0, 0}, up_{0, 0, -1}, sight_{0, 1, 0};
};

// The centre of the box around the scene's points (empty x or y read as 0); the origin when
// the scene holds none.
Vec3 sceneCentre(const scene3d::Scene3D& scene);

// The camera of the perspective view for this scene, aimed at its centre.
Camera aimCamera(const CameraPosition& position, const scene3d::Scene3D& scene);

// The view pyramid and the projection factors that fit the points in front of the camera into
// a target of half width `demiLargeur` and half height `demiHauteur`, nine tenths of it used;
// the pyramid's side planes are the target's edges. A near plane at `Distance_Proche` keeps
// what lies behind the camera out.
struct Optics {
  double Ouverture_X = 1, Ouverture_Y = 1;
  double Focale_X = 1;
  float Focale_Y = 1;
  double Distance_Proche = 0;
};
Optics fitOptics(const Camera& camera, const scene3d::Scene3D& scene, double demiLargeur, double demiHauteur);

}  // namespace gelva::legacy

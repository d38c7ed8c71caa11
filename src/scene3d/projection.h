#pragma once
// The orthographic projection of the 3D view: the first two rows of Rx(a) Ry(b) Rz(c).
#include <numbers>

namespace gelva::scene3d {

// View angles in degrees.
struct Angles {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The view turns degrees into radians with 3.1416, the builders with full precision; the
// drawings of existing projects depend on both.
inline constexpr double kDegRadVue = 3.1416 / 180;
inline constexpr double Deg_Rad_Scene = std::numbers::pi / 180;

// u across the picture, v downwards.
struct PointEcran {
  double u = 0;
  double v = 0;
};

class Projection {
 public:
  explicit Projection(const Angles& angles);
  PointEcran operator()(double x, double y, double z) const;

 private:
  double ux_, uy_, uz_, vx_, vy_, vz_;
};

}  // namespace gelva::scene3d

/*
 * Projects model points orthographically: the constructor turns the three angles into six
 * coefficients once, and each call is then two dot products.
 */
#include "scene3d/projection.h"

#include <cmath>

namespace gelva::scene3d {

Projection::Projection(const Angles& angles) {
  const double a = angles.x * kDegRadVue;
  const double b = angles.y * kDegRadVue;
  const double c = angles.z * kDegRadVue;
  const double sa = std::sin(a), ca = std::cos(a);
  const double sb = std::sin(b), cb = std::cos(b);
  const double sc = std::sin(c), cc = std::cos(c);
  // At zero angles the two rows are (1, 0, 0) and (0, 1, 0).
  ux_ = cb * cc;
  uy_ = -cb * sc;
  uz_ = sb;
  vx_ = cc * sa * sb + sc * ca;
  vy_ = ca * cc - sc * sb * sa;
  vz_ = -sa * cb;
}

PointEcran Projection::operator()(double x, double y, double z) const {
  return {ux_ * x + uy_ * y + uz_ * z, vx_ * x + vy_ * y + vz_ * z};
}

}  // namespace gelva::scene3d

/*
 * Places a camera from the extents of a scene, aims it at the scene's centre and finds the
 * projection factors that fit the points into a drawing target. The distance gives the position,
 * the position and centre give the camera's axes, and the fitting then measures the points in
 * those axes. Scene points are numbered from 1.
 */
#include "legacy/view3d/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gelva::legacy {

namespace {

Vec3 minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// Returns false and leaves the vector as it was when its length is zero, infinite or not a number.
// The callers use this to choose another direction.
bool normalise(Vec3& v) {
  const double n = std::sqrt(dot(v, v));
  if (!(n > 0) || !std::isfinite(n)) return false;
  for (double& c : v) c /= n;
  return true;
}
Vec3 pointOf(const scene3d::ScenePoint& p) { return {p.x.value_or(0), p.y.value_or(0), p.z}; }

// Nearer than this fraction of the camera's distance to the target counts as behind it.
constexpr double kNearFraction = 1e-3;
constexpr double kUsedPart = 0.9;

}  // namespace

// Extents of 10, 12 and 20 give max(10, 12, 0.75 * 20) = 15, and positionCamera then puts the
// camera at -15 on the three axes.
float distance_camera(const scene3d::Scene3D& scene) {
  float recul = 0;
  if (scene.Scene_Etendue_X > recul) recul = static_cast<float>(scene.Scene_Etendue_X);
  if (scene.Scene_Etendue_Y > recul) recul = static_cast<float>(scene.Scene_Etendue_Y);
  if (0.75 * scene.Scene_Etendue_Z > recul) recul = static_cast<float>(0.75 * scene.Scene_Etendue_Z);
  return recul;
}

CameraPosition positionCamera(float Recul_Camera) {
  const double d = Recul_Camera != 0 ? -static_cast<double>(Recul_Camera) : -50.0;
  return {d, d, d};
}

Camera::Camera(const CameraPosition& position, const Vec3& target) : position_(position) {
  const Vec3 eye{position.Camera_X, position.Camera_Y, position.Camera_Z};
  Vec3 sight = minus(target, eye);
  // A target at the camera's own position gives no direction, so the y axis is used.
  if (!normalise(sight)) sight = {0, 1, 0};
  // Up on the drawing is towards the ground surface (smaller depth); looking straight up or
  // down, the y axis takes its place.
  Vec3 right = cross(sight, Vec3{0, 0, -1});
  if (!normalise(right)) {
    // For a sight of (0, 0, 1) the first product is zero. This one gives right = (-1, 0, 0), and
    // up then comes out as (0, 1, 0).
    right = cross(sight, Vec3{0, 1, 0});
    normalise(right);
  }
  Vec3 up = cross(right, sight);
  normalise(up);
  sight_ = sight;
  right_ = right;
  up_ = up;
}

// Projects the offset from the camera on its three unit axes. There is no division by depth here,
// and a negative Z lies behind the camera.
CameraPoint Camera::toCamera(const scene3d::ScenePoint& p) const {
  const Vec3 d = minus(pointOf(p), Vec3{position_.Camera_X, position_.Camera_Y, position_.Camera_Z});
  return {dot(d, right_), dot(d, up_), static_cast<float>(dot(d, sight_))};
}

Vec3 sceneCentre(const scene3d::Scene3D& scene) {
  const int n = scene.Scene_Dernier_Point();
  if (n == 0) return {0, 0, 0};
  Vec3 lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
          std::numeric_limits<double>::max()};
  Vec3 hi{-lo[0], -lo[1], -lo[2]};
  for (int k = 1; k <= n; ++k) {
    const Vec3 p = pointOf(scene.point(k));
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], p[a]);
      hi[a] = std::max(hi[a], p[a]);
    }
  }
  return {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
}

Camera aimCamera(const CameraPosition& position, const scene3d::Scene3D& scene) {
  return Camera(position, sceneCentre(scene));
}

Optics fitOptics(const Camera& camera, const scene3d::Scene3D& scene, double demiLargeur, double demiHauteur) {
  const CameraPosition& c = camera.position();
  const Vec3 centre = sceneCentre(scene);
  const Vec3 toCentre = minus(centre, Vec3{c.Camera_X, c.Camera_Y, c.Camera_Z});
  const double distance = std::sqrt(dot(toCentre, toCentre));
  Optics o;
  // The floor keeps the near distance above zero when the camera stands on the centre, so the
  // divisions by Z below never meet a zero.
  o.Distance_Proche = std::max(kNearFraction * distance, 1e-9);
  double spreadX = 0, spreadY = 0;  // the largest |X / Z| and |Y / Z| in front of the camera
  for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k) {
    const CameraPoint p = camera.toCamera(scene.point(k));
    // Written as a negation so that a depth that is not a number is skipped too.
    if (!(p.Z >= o.Distance_Proche)) continue;
    spreadX = std::max(spreadX, std::fabs(p.X / p.Z));
    spreadY = std::max(spreadY, std::fabs(p.Y / p.Z));
  }
  const double w = demiLargeur > 0 ? demiLargeur : 1, h = demiHauteur > 0 ? demiHauteur : 1;
  // One factor serves both axes, which keeps the proportions, and the tighter side decides. Half
  // sizes of 100 and 80 with spreads of 0.5 and 0.6 give min(180, 120) = 120, hence openings of
  // 100 / 120 and 80 / 120.
  double focale = std::min(spreadX > 0 ? kUsedPart * w / spreadX : std::numeric_limits<double>::max(),
                           spreadY > 0 ? kUsedPart * h / spreadY : std::numeric_limits<double>::max());
  // No point in front of the camera is off the line of sight, so nothing limits the factor; the
  // half width makes Ouverture_X equal to 1.
  if (!(focale < std::numeric_limits<double>::max())) focale = w;
  o.Focale_X = focale;
  o.Focale_Y = static_cast<float>(focale);
  o.Ouverture_X = w / focale;
  o.Ouverture_Y = h / focale;
  return o;
}

}  // namespace gelva::legacy

/*
 * Turns four plan corners and two depths into the points of a box, then cuts that fixed point
 * order into polylines for the scene.
 */
#include "scene3d/boite_scene.h"

#include <cmath>
#include <span>

#include "scene3d/projection.h"

namespace gelva::scene3d {

std::array<CoinPlan, 4> rectangleCharge(double x, double y, double a, double b, double angle) {
  const double c = std::cos(angle * Deg_Rad_Scene), s = std::sin(angle * Deg_Rad_Scene);
  // With x = 1, y = 2, a = 3, b = 1 and angle 0, the corners are (1, 2), (4, 2), (4, 3) and (1,
  // 3).
  return {CoinPlan{x, y}, CoinPlan{x + a * c, y + a * s}, CoinPlan{x + a * c - b * s, y + a * s + b * c},
          CoinPlan{x - b * s, y + b * c}};
}

PointsBoite pointsBoite(const std::array<CoinPlan, 4>& coins, double zBas, double zHaut, Couleur bas, Couleur haut) {
  PointsBoite p;
  for (size_t k = 0; k < 5; ++k) {
    // The fifth pass returns to corner 0, which closes both faces.
    const CoinPlan& c = coins[k % 4];
    p[k] = pointScene(c.x, c.y, zBas, bas);
    p[5 + k] = pointScene(c.x, c.y, zHaut, haut);
  }
  for (size_t k = 0; k < 4; ++k) {
    p[10 + 2 * k] = pointScene(coins[k].x, coins[k].y, zBas, haut);
    p[11 + 2 * k] = pointScene(coins[k].x, coins[k].y, zHaut, haut);
  }
  return p;
}

void ajouteBoite(Scene3D& scene, const PointsBoite& points) {
  const std::span<const ScenePoint> p(points);
  scene.ajoutePolyligne(p.subspan(0, 5));
  scene.ajoutePolyligne(p.subspan(5, 5));
  // Each edge is its own pair, starting at indices 10, 12, 14 and 16.
  for (size_t k = 10; k < 18; k += 2) scene.ajoutePolyligne(p.subspan(k, 2));
}

}  // namespace gelva::scene3d

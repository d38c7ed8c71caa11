#pragma once
// A box as the module scenes draw it (a loaded surface, a beam element): its bottom face and
// its top face, each closed on its first corner, then its four vertical edges.
#include <array>

#include "scene3d/scene_store.h"

namespace gelva::scene3d {

struct CoinPlan {
  double x = 0, y = 0;
};

// The rectangle of a surface load in plan: corner (x, y), side `a` laid along `angle`
// (degrees, from the X axis towards the Y axis), side `b` square to it on its left.
std::array<CoinPlan, 4> rectangleCharge(double x, double y, double a, double b, double angle);

// Eighteen points: the bottom face (1 to 5) at depth `zBas` in `bas`, the top face (6 to 10)
// at `zHaut` and the edges (11 to 18: each corner at zBas then at zHaut) in `haut`; no label.
// A builder may label or recolour points before it appends them.
using PointsBoite = std::array<ScenePoint, 18>;
PointsBoite pointsBoite(const std::array<CoinPlan, 4>& coins, double zBas, double zHaut, Couleur bas, Couleur haut);

// Appends the box as six polylines of 5, 5, 2, 2, 2 and 2 points.
void ajouteBoite(Scene3D& scene, const PointsBoite& points);

}  // namespace gelva::scene3d

// The calculation-point generators: points on a segment, a circle, a disc and a quadrilateral.
#include <cmath>

#include "base/number_forms.h"
#include "calc/calvorin/generateurs.h"
#include "calc/calvorin/generateurs_boites.h"

namespace gelva::calvorin {

using namespace boites;

namespace {

// The circle and disc generators turn degrees into radians with this rounded pi: a cosine at
// 90 degrees comes out a hair below 0, which the cut to hundredths shows as -.01.
constexpr double kPiPoints = 3.141592654;

using Point = std::array<double, 3>;

Point lit(const Boites& b, int x, int y, int z) { return {valeur(b, x), valeur(b, y), valeur(b, z)}; }

Generation refusee(const Boites& b, int message) {
  Generation g{b};
  g.acceptee = false;
  g.messages.push_back({{message, {}}});
  return g;
}

// False once the point cannot be listed (the grid is full, or a coordinate is refused): the
// generation stops there.
bool ajoute(Generation& g, double x, double y, double z) {
  if (!g.acceptee || static_cast<int>(g.lignes.size()) >= kMaxPointsGeneres) return false;
  if (!valeurListable(g, x, 1) || !valeurListable(g, y, 2) || !valeurListable(g, z, 3)) return false;
  g.lignes.push_back({texteCoordonnee(x), texteCoordonnee(y), texteCoordonnee(z)});
  return true;
}

}  // namespace

std::string texteCoordonnee(double v) { return Str(std::floor(100 * v) / 100); }

Generation genereSegment(Boites b) {
  if (valeur(b, 7) > 49) ecrit(b, 7, "50");
  if (valeur(b, 7) < 2) ecrit(b, 7, "2");
  Generation g{b};
  if (!boitesLisibles(g, {1, 2, 3, 6, 4, 5, 7})) return g;
  const double N = valeur(b, 7);
  const Point A = lit(b, 1, 2, 3), B = lit(b, 6, 4, 5);
  if (A == B) return refusee(b, kMsgPointsABConfondus);
  Point d;
  for (size_t k = 0; k < 3; ++k) d[k] = (B[k] - A[k]) / (N - 1);
  for (int i = 0; i <= N - 1; ++i)
    if (!ajoute(g, A[0] + i * d[0], A[1] + i * d[1], A[2] + i * d[2])) break;
  return g;
}

Generation genereCercle(Boites b) {
  if (valeur(b, 6) > 50) ecrit(b, 6, "50");
  if (valeur(b, 6) < 6) ecrit(b, 6, "6");
  Generation g{b};
  if (!boitesLisibles(g, {1, 2, 3, 4, 6})) return g;
  const double N = valeur(b, 6);
  const Point A = lit(b, 1, 2, 3);
  const double R = valeur(b, 4);
  const double pas = 360 / N;
  if (R == 0) return refusee(b, kMsgRayonNul);
  // The angle is carried from point to point, as the cut to hundredths sees it.
  double theta = 0;
  for (int k = 1; k <= N; ++k) {
    const double a = (theta * kPiPoints) / 180;
    if (!ajoute(g, A[0] + std::cos(a) * R, A[1] + std::sin(a) * R, A[2])) break;
    theta += pas;
  }
  return g;
}

Generation genereDisque(Boites b) {
  if (valeur(b, 6) > 90) ecrit(b, 6, "90");
  if (valeur(b, 7) < 2) ecrit(b, 7, "2");
  // At least 8 N degrees between the points of a circle keeps the disc within 45 points.
  if (8 * valeur(b, 7) > valeur(b, 6)) ecrit(b, 6, Str(8 * valeur(b, 7)));
  Generation g{b};
  if (!boitesLisibles(g, {1, 2, 3, 4, 7})) return g;
  const Point A = lit(b, 1, 2, 3);
  const double R = valeur(b, 4), alpha = valeur(b, 6), N = valeur(b, 7);
  if (R == 0) return refusee(b, kMsgRayonNul);
  // Above 360 degrees (46 circles or more) no circle holds a point: said, naming the count.
  if (!(alpha > 0 && alpha <= 360)) {
    refuse(g, {kMsgRienAGenerer, 7});
    return g;
  }
  if (!boitesLisibles(g, {6})) return g;
  const double d = R / N;
  double r = d;
  for (int c = 1; c <= N; ++c) {
    for (double theta = 0; theta <= 360 - alpha; theta += alpha) {
      const double a = (theta * kPiPoints) / 180;
      if (!ajoute(g, A[0] + std::cos(a) * r, A[1] + std::sin(a) * r, A[2])) return g;
    }
    r += d;
  }
  return g;
}

Generation genereQuadrilatere(Boites b) {
  const auto limite = [&b] {
    if (valeur(b, 7) * valeur(b, 8) > 49) {
      ecrit(b, 7, "7");
      ecrit(b, 8, "7");
    }
  };
  limite();
  if (valeur(b, 7) < 2) ecrit(b, 7, "2");
  if (valeur(b, 8) < 2) ecrit(b, 8, "2");
  // Raising a count to 2 can lift the product above the grid's 50 rows: limited once more.
  limite();
  Generation g{b};
  if (!boitesLisibles(g, {1, 2, 3, 6, 4, 5, 11, 9, 10, 14, 12, 13, 7, 8})) return g;
  const double N = valeur(b, 7), M = valeur(b, 8);
  const Point A = lit(b, 1, 2, 3), B = lit(b, 6, 4, 5), C = lit(b, 11, 9, 10), D = lit(b, 14, 12, 13);
  if (A == C || B == D) return refusee(b, kMsgPointsACouBDConfondus);
  Point u, w;
  for (size_t k = 0; k < 3; ++k) {
    u[k] = (D[k] - A[k]) / (M - 1);
    w[k] = (C[k] - B[k]) / (M - 1);
  }
  // Lines from AD to BC, AB first and DC last, N points each.
  for (int j = 0; j <= M - 1; ++j) {
    Point P, Q, e;
    for (size_t k = 0; k < 3; ++k) {
      P[k] = j * u[k] + A[k];
      Q[k] = j * w[k] + B[k];
      e[k] = (Q[k] - P[k]) / (N - 1);
    }
    for (int i = 0; i <= N - 1; ++i)
      if (!ajoute(g, i * e[0] + P[0], i * e[1] + P[1], i * e[2] + P[2])) return g;
  }
  return g;
}

}  // namespace gelva::calvorin

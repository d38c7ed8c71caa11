// The load generators: a loaded disc (tank), a ring, an embankment and a triangle cut into
// rectangular loads.
#include <cmath>
#include <numbers>

#include "base/number_forms.h"
#include "calc/calvorin/generateurs.h"
#include "calc/calvorin/generateurs_boites.h"

namespace gelva::calvorin {

using namespace boites;

namespace {

// The tank's layouts are drawn with this rounded value of pi, and its rows depend on it.
constexpr double kPiReservoir = 3.141592654;

// A rectangle in the frame of the shape's point A, before any rotation.
struct Piece {
  double x, y, B, L;
};

MessageSaisie texteFixe(const char* texte) { return {{0, texte}}; }

// A load row: X, Y, Z, B, L, angle, q, and how each is written.
using ValeursCharge = std::array<double, 7>;
using FormesCharge = std::array<std::string (*)(double), 7>;
constexpr FormesCharge kFormesCharge = {texteCharge, texteCharge, texteCharge, texteCharge,
                                        texteCharge, texteCharge, texteCharge};

// False once the row cannot be listed (the grid is full, or a value is refused): the
// generation stops there.
bool ajoute(Generation& g, const ValeursCharge& v, const FormesCharge& formes = kFormesCharge) {
  if (!g.acceptee || static_cast<int>(g.lignes.size()) >= kMaxLignesCharges) return false;
  LigneGeneree ligne;
  for (size_t k = 0; k < v.size(); ++k) {
    if (!valeurListable(g, v[k], static_cast<int>(k) + 1)) return false;
    ligne.push_back(formes[k](v[k]));
  }
  g.lignes.push_back(std::move(ligne));
  return true;
}

// Nine pieces: a central band over the whole diameter, then four strips stepping down on each
// side like an octagon of inradius R.
std::vector<Piece> disposition9(double R) {
  const double s = 0.586 * R / 4;
  std::vector<Piece> p{{-0.414 * R, -R, 0.828 * R, 2 * R}};
  for (int k = 0; k <= 3; ++k) {
    const double h = 0.414 * R + k * s;
    p.push_back({-R + k * s, -h, s, 2 * h});
    p.push_back({R - (k + 1) * s, -h, s, 2 * h});
  }
  return p;
}

// N strips of equal width, each as long as the chord on its centre line; the central one first,
// then right and left of it going outwards.
std::vector<Piece> dispositionBandes(double R, double N) {
  const double w = 2 * R / N;
  std::vector<Piece> p{{-w / 2, -R, w, 2 * R}};
  for (int i = 1; i <= (N - 1) / 2; ++i) {
    const double h = std::sqrt(R * R - (i * w) * (i * w));
    p.push_back({(i - 0.5) * w, -h, w, 2 * h});
    p.push_back({-(i + 0.5) * w, -h, w, 2 * h});
  }
  return p;
}

// The line through two points in plan, unless they have the same X.
struct Droite {
  bool existe = false;
  double pente = 0, ordonnee = 0;
};
Droite droite(double x1, double y1, double x2, double y2) {
  if (x1 == x2) return {};
  const double pente = (y2 - y1) / (x2 - x1);
  return {true, pente, y1 - pente * x1};
}

}  // namespace

std::string texteCharge(double v) { return Format(v, "0.000"); }
std::string texteAngleReservoir(double degres) { return Format(degres, "0"); }

Generation genereReservoir(Boites b, bool personnalisee) {
  for (int k : {1, 2, 3}) siVide(b, k, "0");
  if (valeur(b, 5) == 0) ecrit(b, 5, "10");
  siVide(b, 6, "50");
  siVide(b, 7, "0");
  if (valeur(b, 7) > 90) ecrit(b, 7, "90");
  if (valeur(b, 7) < 0) ecrit(b, 7, "0");
  // Whole counts end odd, so that one strip lies on the centre line; a fraction stays as typed.
  if (valeur(b, 4) > 249) ecrit(b, 4, "249");
  if (valeur(b, 4) < 10) ecrit(b, 4, "11");
  if (const double n = valeur(b, 4); n / 2 == Int(n / 2)) ecrit(b, 4, CStr(n - 1));

  Generation g{b};
  if (!boitesLisibles(g, {1, 2, 3, 5, 6, 7}) || (personnalisee && !boitesLisibles(g, {4}))) return g;
  const double xa = valeur(b, 1), ya = valeur(b, 2), za = valeur(b, 3);
  const double R = valeur(b, 5), q = valeur(b, 6);
  const double theta = valeur(b, 7) * kPiReservoir / 180;
  const std::vector<Piece> pieces = personnalisee ? dispositionBandes(R, valeur(b, 4)) : disposition9(R);
  const double c = std::cos(theta), s = std::sin(theta);
  FormesCharge formes = kFormesCharge;
  formes[5] = texteAngleReservoir;
  for (const Piece& p : pieces)
    if (!ajoute(g, {xa + p.x * c - p.y * s, ya + p.x * s + p.y * c, za, p.B, p.L, theta * 180 / kPiReservoir, q}, formes))
      break;
  return g;
}

Generation genereCouronne(Boites b) {
  for (int k : {6, 8, 9}) siVide(b, k, "0");
  if (valeur(b, 5) == 0) ecrit(b, 5, "10");
  siVide(b, 4, "40");
  if (valeur(b, 4) > 249) ecrit(b, 4, "249");
  if (valeur(b, 4) < 20) ecrit(b, 4, "20");
  siVide(b, 1, "50");
  siVide(b, 7, "1");

  constexpr double pi = std::numbers::pi;
  Generation g{b};
  if (!boitesLisibles(g, {6, 8, 9, 5, 4, 1, 7})) return g;
  const double xa = valeur(b, 6), ya = valeur(b, 8), za = valeur(b, 9);
  const double N = valeur(b, 4), R = valeur(b, 5), q = valeur(b, 1), e = valeur(b, 7);
  const double pas = 2 * pi / N;
  const double L = R * 2 * pi / N;  // the arc of one piece on the centre line
  for (int i = 1; i <= N; ++i) {
    // Side B radial, from R - e/2 outwards; side L along the circle, centred on the direction.
    const double t = (i - 1) * pas;
    if (!ajoute(g, {xa + (R - e / 2) * std::cos(t) + (L / 2) * std::sin(t),
                    ya + (R - e / 2) * std::sin(t) - (L / 2) * std::cos(t), za, e, L, t * 180 / pi, q}))
      break;
  }
  return g;
}

Generation genereTalus(Boites b, bool suivantY) {
  for (int k : {6, 8, 9}) siVide(b, k, "0");
  siVide(b, 5, "5");
  siVide(b, 4, Trim(Str(2 * valeur(b, 5))));
  if (valeur(b, 5) > valeur(b, 4)) ecrit(b, 4, Trim(Str(2 * valeur(b, 5))));
  siVide(b, 7, "10");
  siVide(b, 1, "10");
  if (valeur(b, 1) > kMaxLignesCharges) ecrit(b, 1, "249");
  siVide(b, 2, "50");
  siVide(b, 3, "100");
  siVide(b, 10, "100");
  siVide(b, 11, "50");

  Generation g{b};
  if (!boitesLisibles(g, {6, 8, 9, 5, 4, 7, 1, 2, 3, 10, 11})) return g;
  const double xa = valeur(b, 6), ya = valeur(b, 8), za = valeur(b, 9);
  const double q1 = valeur(b, 2), q2 = valeur(b, 3), q3 = valeur(b, 10), q4 = valeur(b, 11);
  const double l = valeur(b, 5), lt = valeur(b, 4), L = valeur(b, 7);
  double N = valeur(b, 1);
  // Slice widths and shares are taken from the two widths: they must be real widths.
  if (!(l > 0 && lt > 0 && std::isfinite(l) && std::isfinite(lt))) {
    g.acceptee = false;
    g.boitesTapees = true;
    g.messages.push_back({{kMsgLargeursTalus, {}}});
    return g;
  }

  // The slices are shared in proportion to the widths; each part has at least two, since its
  // pressure runs from its first slice to its last.
  double N1 = Int(N * l / lt);
  if (N1 == 0 || N1 == 1) N1 = 2;
  double N2 = N - N1;
  if (N2 == 1) {
    // One more slice for the second part, unless the grid is full: the first part gives one.
    if (N + 1 > kMaxLignesCharges) {
      N1 -= 1;
    } else {
      N += 1;
      ecrit(g.boites, 1, CStr(N));
    }
    N2 = 2;
  }
  const auto tranche = [&](double d, double w, double q) {
    if (suivantY)
      ajoute(g, {xa, ya + d, za, L, w, 0, q});
    else
      ajoute(g, {xa + d, ya, za, w, L, 0, q});
  };
  const double w1 = l / N1, dq1 = (q2 - q1) / (N1 - 1);
  for (int i = 0; i <= N1 - 1; ++i) tranche(i * w1, w1, q1 + i * dq1);
  // No slice left for the second part (l = lt, or N of 2 or less): the first part alone.
  if (N2 >= 1) {
    const double w2 = (lt - l) / N2, dq2 = (q4 - q3) / (N2 - 1);
    for (int i = 0; i <= N2 - 1; ++i) tranche(l + i * w2, w2, q3 + i * dq2);
  }
  // A count below zero leaves no slice in either part.
  if (g.acceptee && g.lignes.empty()) refuse(g, {kMsgRienAGenerer, 1});
  return g;
}

Generation genereTriangle(Boites b) {
  static constexpr const char* kDefauts[] = {"", "0", "0", "0", "10", "0", "0", "5", "10", "0", "50", "10"};
  for (int k = 1; k <= 11; ++k) siVide(b, k, kDefauts[k]);
  if (valeur(b, 11) > kMaxLignesCharges) ecrit(b, 11, "249");

  Generation g{b};
  if (!boitesLisibles(g, {1, 2, 3, 4, 5, 7, 8, 10, 11})) return g;
  const double xa = valeur(b, 1), ya = valeur(b, 2), za = valeur(b, 3);
  const double xb = valeur(b, 4), yb = valeur(b, 5), xc = valeur(b, 7), yc = valeur(b, 8);
  const double q = valeur(b, 10), N = valeur(b, 11);
  const struct {
    double x1, y1, x2, y2;
  } paires[] = {{xa, ya, xb, yb}, {xa, ya, xc, yc}, {xb, yb, xc, yc}};
  Droite droites[3];
  for (int k = 0; k < 3; ++k) {
    const auto& p = paires[k];
    droites[k] = droite(p.x1, p.y1, p.x2, p.y2);
    if (!droites[k].existe) g.messages.push_back(texteFixe("Veuillez respecter la position relative des Points A B et C"));
  }
  if (!(xb > xa)) {
    g.messages.push_back(texteFixe("XB doit être strictement supérieur à XA"));
    return g;
  }
  // No strip without a count; A and C on one vertical (already said) give no width to cut.
  const Droite &ab = droites[0], &ac = droites[1], &bc = droites[2];
  if (!(N > 0)) {
    refuse(g, {kMsgRienAGenerer, 11});
    return g;
  }
  if (!ac.existe) return g;
  const double dx = (xc - xa) / N, dy = (yc - ya) / N;
  const double direction = std::atan(ab.pente);
  const double cx = std::cos(direction), sy = std::sin(direction);
  const double fin = xc - dx;
  const auto texte = [](double v) { return Str(RoundHalfEven(v, 3)); };
  const FormesCharge formes = {texte, texte, texte, texte, texte, texte, texte};
  // The strips stop at the grid's last row, whatever the step: one too small to move X on
  // (a width of a few units of the last place of X) would never reach the end.
  for (double x = xa; dx > 0 ? x <= fin : x >= fin; x += dx) {
    if (x + dx == x) {
      refuse(g, {kMsgRienAGenerer, 11});
      break;
    }
    const double y = ac.pente * x + ac.ordonnee;
    // From the strip's first point on AC, along AB, to BC.
    double longueur = 0;
    if (!bc.existe) {
      longueur = (xb - x) / cx;
    } else if (const double den = sy - bc.pente * cx; den != 0) {
      longueur = (bc.pente * x + bc.ordonnee - y) / den;
    }
    if (!ajoute(g, {x, y, za, longueur, dy, direction * 180 / std::numbers::pi, q}, formes)) break;
  }
  return g;
}

}  // namespace gelva::calvorin

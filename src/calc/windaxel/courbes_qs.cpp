/*
 * Evaluates the seven skin friction curves, samples them for the chart and finds which ones a
 * table proposes. The curve formulas work in MPa; the public functions take pressures in kPa, and
 * only the chart points give the friction in kPa too. Q1 to Q4 are parabolas rising to a plateau
 * and capped by Q5, while Q5 to Q7 are straight lines or the lower of two.
 */
#include "calc/windaxel/courbes_qs.h"

#include <cmath>

namespace gelva::windaxel {
namespace {

// Plateau pressure and plateau value of Q1 to Q4 (MPa).
double pn(int n) { return 1 + 0.5 * n; }
double qn(int n) { return 0.04 * n; }

// Curve Q5, which also bounds Q1 to Q4 (MPa).
double q5(double pl) {
  // The two lines cross near pl = 1.57 MPa: the first is the lower one before it, the second after
  // it.
  const double t1 = (pl - 0.2) / 9;
  const double t2 = (pl + 3.3) / 32;
  return t1 < t2 ? t1 : t2;
}

double q6(double pl) {
  // Here the lines cross at pl = 1.4 MPa, where both give 0.18 MPa.
  const double a = (pl + 0.4) / 10;
  const double b = (pl + 4) / 30;
  return a < b ? a : b;
}

double q7(double pl) { return (pl + 0.4) / 10; }

// Q1 to Q4 below the plateau: a parabola held under Q5.
float parabole(int n, double x) {
  const float base = static_cast<float>(qn(n) * x * (2 - x));
  const double borne = q5(x * pn(n));
  return static_cast<float>(base > borne ? borne : base);
}

}  // namespace

float Rechqs(double plKpa, int n) {
  const double pl = plKpa / 1000;
  if (n >= 1 && n <= 4) {
    const double x = pl / pn(n);
    // Curve 4 at 500 kPa: x = 0.5 / 3, the parabola gives about 0.049 MPa, but Q5 allows 0.033,
    // which is returned.
    const float base = static_cast<float>(x <= 1 ? qn(n) * x * (2 - x) : qn(n));
    const double borne = q5(pl);
    return static_cast<float>(base > borne ? borne : base);
  }
  switch (n) {
    case 5: return static_cast<float>(q5(pl));
    // Q6 starts at 1 MPa and Q7 at 2 MPa. Below its start the curve gives 0, so Q6 jumps from 0 to
    // 0.14 MPa at 1 MPa.
    case 6: return static_cast<float>(pl >= 1 ? q6(pl) : 0);
    case 7: return static_cast<float>(pl >= 2 ? q7(pl) : 0);
    default: return 0;
  }
}

std::array<PointQs, kNbPointsCourbe> QsPl(int n) {
  std::array<PointQs, kNbPointsCourbe> points{};
  size_t k = 0;
  auto ajoute = [&](double pl, double qs) {
    // k goes on counting past the array, so surplus points are dropped without being written.
    if (k < points.size()) points[k] = {pl, qs};
    ++k;
  };
  if (n >= 1 && n <= 4) {
    // The counter grows by repeated addition, as the chart has always been sampled.
    const double debut = 0.2 / pn(n);
    const double pas = (1 - debut) / 48;
    for (double x = debut; x <= 1; x += pas) ajoute(x * 1000 * pn(n), 1000.0 * parabole(n, x));
    ajoute(5000, 40.0 * n);
    // The loop gives 49 points, or 48 when the summed step ends just above 1; the end point is
    // then repeated to fill the fiftieth place.
    if (k < points.size()) ajoute(5000, 40.0 * n);
    return points;
  }
  double debut = 0, fin = 5;
  double (*courbe)(double) = nullptr;
  switch (n) {
    case 5: debut = 0.2; courbe = q5; break;
    case 6: debut = 1; courbe = q6; break;
    case 7: debut = 2; courbe = q7; break;
    default: return points;
  }
  const double pas = (fin - debut) / 50;
  // Fifty steps can yield 51 points; the last is dropped, so Q5 ends near 4904 kPa rather than at
  // 5000.
  for (double pl = debut; pl <= fin; pl += pas) ajoute(pl * 1000, 1000 * courbe(pl));
  return points;
}

PropositionsQs IdentCourb(const TableCourbesQs& table, int t, int c) {
  PropositionsQs p;
  // A table value outside 1 to 7 matches no curve and leaves its field at 0.
  for (int n = 1; n <= kNbCourbesQs; ++n) {
    if (table.courbe(t, c, 1) == n) p.courbe1 = n;
    if (table.courbe(t, c, 2) == n) p.courbe2 = n;
    if (table.courbe(t, c, 3) == n) p.reference = n;
  }
  return p;
}

std::string libelleCourbe(int n) { return "Q" + std::to_string(n); }
std::string libelleCadreQs(int n) { return "qs-Q" + std::to_string(n); }

}  // namespace gelva::windaxel

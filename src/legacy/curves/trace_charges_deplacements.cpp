#include "legacy/curves/trace_charges_deplacements.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_forms.h"

namespace gelva::legacy {

namespace {

// The number of characters of the integer part (rounded down, its sign counted), less one.
int ordre(double x) {
  const double entier = Int(x);
  // An infinite or undefined value has no digits to count: no order.
  if (!std::isfinite(entier)) return 0;
  if (std::fabs(entier) >= 1e18) return static_cast<int>(std::floor(std::log10(std::fabs(entier)))) + (entier < 0 ? 1 : 0);
  return static_cast<int>(std::to_string(static_cast<long long>(entier)).size()) - 1;
}

double arrondiHaut(double x) {
  const double p = std::pow(10.0, ordre(x));
  for (double f : {2.0, 2.5, 5.0})
    if (x <= f * p) return f * p;
  return 10 * p;
}

double arrondiBas(double w) {
  const double p = std::pow(10.0, ordre(w));
  for (double f : {10.0, 5.0, 2.5, 2.0})
    if (w >= f * p) return f * p;
  return p;
}

// The largest 1, 2, 2.5 or 5 x 10^k that is not above v (v > 0).
double rondInferieur(double v) {
  double p = std::pow(10.0, std::floor(std::log10(v)));
  if (p > v) p /= 10;  // log10 rounded up at an exact power
  double r = p;
  for (double f : {2.0, 2.5, 5.0, 10.0})
    if (f * p <= v) r = f * p;
  return r;
}

void ecarte(Bornes& b) {
  if (b.bas != b.haut) {
    b.etendue = b.haut - b.bas;
    return;
  }
  if (b.bas >= 0) b.bas = 0.9 * b.haut;
  else b.haut = 0.9 * b.bas;
  b.etendue = b.haut - b.bas;
}

}  // namespace

Bornes etendueValeurs(const std::vector<double>& valeurs, double basDepart, double hautDepart) {
  Bornes b{basDepart, hautDepart, 0};
  for (double v : valeurs) {
    if (v > b.haut) b.haut = v;
    if (v < b.bas) b.bas = v;
  }
  ecarte(b);
  return b;
}

Bornes arrondit(Bornes b, double plusPetiteValeur) {
  double u = b.haut, l = b.bas;
  if (u > 1) u = arrondiHaut(u);
  if (u <= 1 && u != 0) u = 1 / arrondiBas(1 / u);
  const bool negatif = l < 0;
  if (negatif) l = -l;
  if (l > 1) l = arrondiHaut(l);
  if (l < 1 && l != 0) l = 1 / arrondiBas(1 / l);
  if (l < u / 5) l = negatif ? -u / 5 : 0;
  if (u < std::fabs(l) / 5) u = std::fabs(l) / 5;
  if (l > 0 && negatif) l = -l;
  // Rounded up, the lower bound may pass the first values: the curve would start outside.
  if (plusPetiteValeur > 0 && l > plusPetiteValeur) l = rondInferieur(plusPetiteValeur);
  Bornes r{l, u, 0};
  ecarte(r);
  return r;
}

CourbeChargesDeplacements courbeChargesDeplacements(std::vector<LigneChargeDeplacement> points) {
  CourbeChargesDeplacements c;
  c.points = std::move(points);
  // A value beyond the doubles ("1e999") is no point of the curve: it sets no bound, and no
  // segment is drawn to it.
  std::vector<double> charges, deplacements;
  for (const auto& p : c.points)
    if (const double x = Val(p.charge), y = Val(p.deplacement); std::isfinite(x) && std::isfinite(y)) {
      charges.push_back(x);
      deplacements.push_back(y);
    }
  c.deplacement = etendueValeurs(deplacements, 100000, -100000);
  c.charge = etendueValeurs(charges, 1000000, -100000);
  if (c.charge.etendue > 0 && c.deplacement.etendue > 0 && !charges.empty()) {
    c.charge = arrondit(c.charge, *std::min_element(charges.begin(), charges.end()));
    c.deplacement = arrondit(c.deplacement, *std::min_element(deplacements.begin(), deplacements.end()));
  }
  return c;
}

TraceChargesDeplacements traceChargesDeplacements(const CourbeChargesDeplacements& c, double sw, double sh) {
  TraceChargesDeplacements t;
  t.Shape1 = {0.025 * sw, 0.025 * sh, 0.95 * sw, 0.85 * sh};
  t.Command1 = {0.6 * sw, 0.9 * sh, 0.2 * sw, kHauteurBouton};
  t.Command2 = {0.2 * sw, 0.9 * sh, 0.2 * sw, kHauteurBouton};
  t.taillePolice = std::max(1, static_cast<int>(Int(0.001 * std::min(sw, sh))));
  // A range that is not above 0 gives no scale: the frame alone.
  if (!(c.charge.etendue > 0) || !(c.deplacement.etendue > 0)) return t;
  const double l = t.Shape1.gauche, haut = t.Shape1.haut;
  const double w = Int(t.Shape1.largeur), h = Int(t.Shape1.hauteur);
  const double kx = Int(0.9 * w) / c.charge.etendue;
  const double ky = Int(0.9 * h) / c.deplacement.etendue;
  auto x = [&](size_t k) { return l + kx * (Val(c.points[k].charge) - c.charge.bas); };
  auto y = [&](size_t k) { return haut + 0.1 * h + ky * (Val(c.points[k].deplacement) - c.deplacement.bas); };
  for (size_t k = 1; k < c.points.size(); ++k) {
    const Segment s{x(k - 1), y(k - 1), x(k), y(k)};
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2)) continue;
    t.segments.push_back(s);
    if (!Trim(c.points[k].etiquette).empty())
      t.etiquettes.push_back({(s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2, c.points[k].etiquette});
  }
  return t;
}

}  // namespace gelva::legacy

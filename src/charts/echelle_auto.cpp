#include "charts/echelle_auto.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gelva::charts {

double douzeChiffres(double x) {
  if (!std::isfinite(x)) return x;
  char buf[40];
  const char* fin = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 12).ptr;
  double v = x;
  std::from_chars(buf, fin, v);
  return v;
}

Echelle echelleAutomatique(double bas, double haut) {
  Echelle e;
  e.automatique = true;
  if (!std::isfinite(bas) || !std::isfinite(haut)) bas = 0, haut = 1;
  // Far beyond any measure: kept where the bounds and their steps stay doubles.
  bas = std::clamp(bas, -kValeurTracableMax, kValeurTracableMax);
  haut = std::clamp(haut, -kValeurTracableMax, kValeurTracableMax);
  if (bas > haut) std::swap(bas, haut);
  if (bas == haut) {
    // One value: a unit range around it (or a tenth of it either side).
    const double ecart = bas == 0 ? 1 : std::fabs(bas) * 0.1;
    bas -= bas == 0 ? 0 : ecart;
    haut += ecart;
  }
  if (haut - bas < kEtendueTracableMin) {
    const double milieu = bas / 2 + haut / 2;
    bas = milieu - kEtendueTracableMin / 2;
    haut = milieu + kEtendueTracableMin / 2;
  }
  const double brut = (haut - bas) / 5;
  const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
  const double norme = brut / puissance;
  const double pas = (norme <= 1 ? 1 : norme <= 2 ? 2 : norme <= 5 ? 5 : 10) * puissance;
  e.minimum = std::floor(bas / pas + 1e-9) * pas;
  e.maximum = std::ceil(haut / pas - 1e-9) * pas;
  // Round away the binary noise of the products (0.30000000000000004), where twelve digits
  // still tell the bounds apart.
  if (pas >= std::max(std::fabs(e.minimum), std::fabs(e.maximum)) * 1e-9) {
    e.minimum = douzeChiffres(e.minimum);
    e.maximum = douzeChiffres(e.maximum);
  }
  // Many steps from zero (a span of a few units in the last place) a bound is a product that
  // rounds past the data it was to hold: the data's own bound then, where it lies beyond the
  // tolerance the steps take.
  if (bas < e.minimum - pas * 1e-9) e.minimum = bas;
  if (haut > e.maximum + pas * 1e-9) e.maximum = haut;
  const double divisions = std::round((e.maximum - e.minimum) / pas);
  e.divisionsPrincipales = divisions >= 1 && divisions <= 1000 ? static_cast<int>(divisions) : 1;
  return e;
}

Echelle echelleDepuisZero(const Echelle& e) {
  Echelle z = e;
  z.automatique = false;
  z.minimum = 0;
  z.bornesAuPas = true;
  const int n = std::max(1, e.divisionsPrincipales);
  const double pas = (e.maximum - e.minimum) / n;
  const double divisions = pas > 0 && e.maximum > 0 ? std::round(e.maximum / pas) : 0;
  if (divisions >= 1 && divisions <= 32767) z.divisionsPrincipales = static_cast<int>(divisions);
  return z;
}

}  // namespace gelva::charts

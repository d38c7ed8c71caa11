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
  if (bas > haut) std::swap(bas, haut);
  if (bas == haut) {
    // One value: a unit range around it (or a tenth of it either side).
    const double ecart = bas == 0 ? 1 : std::fabs(bas) * 0.1;
    bas -= bas == 0 ? 0 : ecart;
    haut += ecart;
  }
  const double brut = (haut - bas) / 5;
  const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
  const double norme = brut / puissance;
  const double pas = (norme <= 1 ? 1 : norme <= 2 ? 2 : norme <= 5 ? 5 : 10) * puissance;
  e.minimum = std::floor(bas / pas + 1e-9) * pas;
  e.maximum = std::ceil(haut / pas - 1e-9) * pas;
  // Round away the binary noise of the products (0.30000000000000004).
  e.minimum = douzeChiffres(e.minimum);
  e.maximum = douzeChiffres(e.maximum);
  e.divisionsPrincipales = std::max(1, static_cast<int>(std::lround((e.maximum - e.minimum) / pas)));
  return e;
}

Echelle echelleDepuisZero(const Echelle& e) {
  Echelle z = e;
  z.automatique = false;
  z.minimum = 0;
  const int n = std::max(1, e.divisionsPrincipales);
  const double pas = (e.maximum - e.minimum) / n;
  if (pas > 0 && e.maximum > 0) z.divisionsPrincipales = std::max(1, static_cast<int>(std::lround(e.maximum / pas)));
  return z;
}

}  // namespace gelva::charts

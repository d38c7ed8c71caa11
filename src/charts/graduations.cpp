#include "charts/graduations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/number_forms.h"
#include "charts/echelle_auto.h"

namespace gelva::charts {

namespace {

// Plain numbers up to this magnitude, and steps down to the smallest one: beyond, the labels
// grow too long to read at a glance.
constexpr double kPlainMax = 1e6;
constexpr double kPlainStepMin = 1e-4;
constexpr double kTolerance = 1e-9;
// Gap between two labels side by side, and between two stacked ones, in pixels.
constexpr double kEcartHorizontal = 6;
constexpr double kEcartVertical = 2;
// No axis draws more ticks than this, nor more minor ticks than the second: every count is
// known, and bounded, before a tick is made.
constexpr int kTicksMax = 200;
constexpr int kMineuresMax = 2000;
// An extent below this share of the scale's magnitude is one that doubles barely tell apart:
// its ticks would be no distinct values. Beyond the two bounds on the extent itself, steps and
// tick values would leave the range of doubles.
constexpr double kResolution = 1e-12;
constexpr double kEtendueMin = 1e-280;
constexpr double kEtendueMax = 1e300;

double puissanceDix(double v) { return std::pow(10.0, std::floor(std::log10(v) + kTolerance)); }

double grandeur(const Echelle& e) { return std::max(std::fabs(e.minimum), std::fabs(e.maximum)); }

// `v` without the binary noise of k x step where twelve digits tell the ticks apart, and without
// a negative zero.
double net(double v, double pas) {
  if (std::fabs(v) < pas * kTolerance) return 0;
  if (pas >= std::fabs(v) * kTolerance) return douzeChiffres(v);
  return v;
}

std::string ecrit(double v, std::chars_format forme, int precision) {
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, forme, precision);
  return std::string(buf, r.ptr);
}

// How every label of an axis is written: plain or scientific, with the digits of the step the
// axis's divisions ask for (as many ticks as they make, kTicksMax at most). The scale alone
// decides it, whatever length the axis is drawn at.
struct Forme {
  bool scientifique = false;
  double pas = 0;
};

Forme formeDe(const Echelle& e) {
  const double etendue = e.maximum - e.minimum;
  const double pas = std::max(pasRond(etendue / std::max(1, e.divisionsPrincipales) * (1 - kTolerance)),
                              pasRond(etendue / (kTicksMax - 2)));
  return {pas < kPlainStepMin || grandeur(e) >= kPlainMax, pas};
}

std::string scientifique(double v, double pas) {
  if (v == 0) return "0";
  // As many digits as tell this tick from its neighbours, trailing zeros dropped.
  const int chiffres = std::clamp(static_cast<int>(std::floor(std::log10(std::fabs(v)) + kTolerance) -
                                                   std::floor(std::log10(pas) + kTolerance)),
                                  0, 6);
  std::string t = ecrit(v, std::chars_format::scientific, chiffres);
  const size_t e = t.find('e');
  std::string mantisse = t.substr(0, e);
  if (mantisse.find('.') != std::string::npos) {
    while (mantisse.back() == '0') mantisse.pop_back();
    if (mantisse.back() == '.') mantisse.pop_back();
  }
  return mantisse + "E" + t.substr(e + 1);
}

// The label of tick `v`: the axis's number format when it has one; otherwise in the axis's form.
std::string etiquette(const Axe& a, double v, const Forme& forme) {
  if (!a.format.empty()) return Format(v, a.format);
  if (!(forme.pas > 0)) return CStr(v);
  if (forme.scientifique) return scientifique(v, forme.pas);
  const int decimales = std::max(0, -static_cast<int>(std::floor(std::log10(forme.pas) + kTolerance)));
  return ecrit(v, std::chars_format::fixed, decimales);
}

// The values k x pas for k from k0 to k1 (whole numbers, their count checked by the caller),
// each kept only when above the one before.
void ajouteMultiples(std::vector<double>& valeurs, double k0, double k1, double pas, int64_t sauf = 0) {
  const auto premier = static_cast<int64_t>(k0);
  const auto n = static_cast<int64_t>(k1 - k0) + 1;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t k = premier + i;
    if (sauf > 1 && k % sauf == 0) continue;
    const double v = net(static_cast<double>(k) * pas, pas);
    if (valeurs.empty() || v > valeurs.back()) valeurs.push_back(v);
  }
}

}  // namespace

int pixelsPolice(float points) {
  return std::max(1, static_cast<int>(std::lround(std::clamp(points, 1.0f, 1000.0f) * 96.0 / 72.0)));
}

double largeurEtiquette(std::string_view texte) {
  double em = 0;
  for (char c : texte) {
    if (c >= '0' && c <= '9') em += 0.556;
    else if (c == '.' || c == ',' || c == ' ') em += 0.278;
    else if (c == '-') em += 0.333;
    else if (c == '+') em += 0.584;
    else if (c == 'E') em += 0.667;
    else em += 0.6;
  }
  return em * pixelsPolice(kPoliceEtiquettes.taille);
}

double pasRond(double brut) {
  if (!(brut > 0) || !std::isfinite(brut)) return 1;
  const double p = puissanceDix(brut);
  const double n = brut / p;
  const double facteur = n <= 1 + kTolerance ? 1 : n <= 2 + kTolerance ? 2 : n <= 5 + kTolerance ? 5 : 10;
  return douzeChiffres(facteur * p);
}

double pasSuivant(double pas) {
  const double p = puissanceDix(pas);
  const double n = std::round(pas / p);
  return douzeChiffres((n < 2 ? 2 : n < 5 ? 5 : 10) * p);
}

bool aUneEtendue(const Echelle& e) {
  if (!std::isfinite(e.minimum) || !std::isfinite(e.maximum)) return false;
  const double etendue = e.maximum - e.minimum;
  return etendue > kEtendueMin && etendue <= kEtendueMax && etendue > grandeur(e) * kResolution;
}

Graduations graduationsAxe(const Axe& a, const Echelle& e, double longueur, bool horizontal) {
  Graduations g;
  g.echelle = e;
  if (!std::isfinite(e.minimum) || !std::isfinite(e.maximum)) return g;
  if (!aUneEtendue(e)) {
    g.valeurs = {e.minimum};
    g.textes = {etiquette(a, e.minimum, {})};
    return g;
  }
  // Automatic bounds, and bounds made from them, run out to the ticks of the step drawn.
  const bool auPas = e.automatique || e.bornesAuPas;
  const Forme forme = formeDe(e);
  const double hauteur = pixelsPolice(kPoliceEtiquettes.taille) * 1.25;
  double pas = forme.pas;
  for (int essai = 0; essai < 64 && std::isfinite(pas); ++essai, pas = pasSuivant(pas)) {
    // The indexes of the first and last ticks: whole numbers, far below 2^53 since the step is
    // at least the extent over kTicksMax and the extent a fair share of the magnitude.
    const double k0 = auPas ? std::floor(e.minimum / pas + kTolerance) : std::ceil(e.minimum / pas - kTolerance);
    const double k1 = auPas ? std::max(k0 + 1, std::ceil(e.maximum / pas - kTolerance))
                            : std::floor(e.maximum / pas + kTolerance);
    if (k1 - k0 + 1 > kTicksMax) continue;
    // A step so long that no tick is left keeps the ticks of the step before.
    if (k1 < k0 && !g.valeurs.empty()) break;
    Graduations essai_g;
    essai_g.pas = pas;
    essai_g.echelle = e;
    if (k1 >= k0) ajouteMultiples(essai_g.valeurs, k0, k1, pas);
    if (auPas && essai_g.valeurs.size() >= 2) {
      essai_g.echelle.minimum = essai_g.valeurs.front();
      essai_g.echelle.maximum = essai_g.valeurs.back();
    }
    const double etendue = essai_g.echelle.maximum - essai_g.echelle.minimum;
    double place = 0;
    for (double v : essai_g.valeurs) {
      essai_g.textes.push_back(etiquette(a, v, forme));
      place = std::max(place, horizontal ? largeurEtiquette(essai_g.textes.back()) + kEcartHorizontal
                                         : hauteur + kEcartVertical);
    }
    g = std::move(essai_g);
    // Bounds that follow the step stop at a step as long as their extent however short the
    // axis: a longer step would only squeeze the data into a corner.
    if (g.valeurs.size() <= (auPas ? 2u : 1u) || (auPas && pas >= e.maximum - e.minimum) || !(longueur > 0) ||
        pas / etendue * longueur >= place)
      break;
  }
  // The divisions of the step drawn: a scale given them draws that step again.
  if (g.pas > 0 && g.valeurs.size() >= 2)
    g.echelle.divisionsPrincipales = static_cast<int>(
        std::clamp(std::ceil((g.echelle.maximum - g.echelle.minimum) / g.pas - kTolerance), 1.0, 32767.0));
  const int n = e.divisionsSecondaires;
  if (n > 1 && g.pas > 0) {
    const double sous = g.pas / n;
    const double k0 = std::ceil(g.echelle.minimum / sous - kTolerance);
    const double k1 = std::floor(g.echelle.maximum / sous + kTolerance);
    if (k1 >= k0 && k1 - k0 + 1 <= kMineuresMax && std::fabs(k0) < 1e15 && std::fabs(k1) < 1e15)
      ajouteMultiples(g.mineures, k0, k1, sous, n);
  }
  return g;
}

}  // namespace gelva::charts

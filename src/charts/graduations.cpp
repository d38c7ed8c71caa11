#include "charts/graduations.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
// No axis draws more ticks than this: a scale of a few pixels never loops for long.
constexpr int kTicksMax = 200;

double puissanceDix(double v) { return std::pow(10.0, std::floor(std::log10(v) + kTolerance)); }

// `v` without the binary noise of k x step, and without a negative zero.
double net(double v, double pas) {
  if (std::fabs(v) < pas * kTolerance) return 0;
  return douzeChiffres(v);
}

std::string ecrit(double v, std::chars_format forme, int precision) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, forme, precision);
  return std::string(buf, r.ptr);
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

// The label of tick `v` at step `pas`: the axis's number format when it has one; otherwise
// plain with the decimals the step needs, or scientific when the whole axis is.
std::string etiquette(const Axe& a, double v, double pas, bool scientifiques) {
  if (!a.format.empty()) return Format(v, a.format);
  if (!(pas > 0)) return CStr(v);
  if (scientifiques) return scientifique(v, pas);
  const int decimales = std::max(0, -static_cast<int>(std::floor(std::log10(pas) + kTolerance)));
  return ecrit(v, std::chars_format::fixed, decimales);
}

}  // namespace

int pixelsPolice(float points) {
  return std::max(1, static_cast<int>(std::lround(std::max(1.0f, points) * 96.0 / 72.0)));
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

Graduations graduationsAxe(const Axe& a, const Echelle& e, double longueur, bool horizontal) {
  Graduations g;
  const double etendue = e.maximum - e.minimum;
  if (!std::isfinite(e.minimum) || !std::isfinite(e.maximum)) return g;
  if (!(etendue > 0)) {
    g.valeurs = {e.minimum};
    g.textes = {etiquette(a, e.minimum, 0, false)};
    return g;
  }
  const double hauteur = pixelsPolice(kPoliceEtiquettes.taille) * 1.25;
  double pas = pasRond(etendue / std::max(1, e.divisionsPrincipales) * (1 - kTolerance));
  for (int essai = 0; essai < 64; ++essai, pas = pasSuivant(pas)) {
    const double k0 = std::ceil(e.minimum / pas - kTolerance), k1 = std::floor(e.maximum / pas + kTolerance);
    if (k1 - k0 + 1 > kTicksMax) continue;
    // A step so long that no tick is left keeps the ticks of the step before.
    if (k1 < k0 && !g.valeurs.empty()) break;
    Graduations essai_g;
    essai_g.pas = pas;
    for (double k = k0; k <= k1; ++k) essai_g.valeurs.push_back(net(k * pas, pas));
    // One form for the whole axis: plain numbers while every one of them stays legible.
    double plusGrand = 0;
    for (double v : essai_g.valeurs) plusGrand = std::max(plusGrand, std::fabs(v));
    const bool scientifiques = pas < kPlainStepMin || plusGrand >= kPlainMax;
    double place = 0;
    for (double v : essai_g.valeurs) {
      essai_g.textes.push_back(etiquette(a, v, pas, scientifiques));
      place = std::max(place, horizontal ? largeurEtiquette(essai_g.textes.back()) + kEcartHorizontal
                                         : hauteur + kEcartVertical);
    }
    g = std::move(essai_g);
    if (g.valeurs.size() <= 1 || !(longueur > 0) || pas / etendue * longueur >= place) break;
  }
  const int n = e.divisionsSecondaires;
  if (n > 1 && g.pas > 0) {
    const double sous = g.pas / n;
    const double k0 = std::ceil(e.minimum / sous - kTolerance), k1 = std::floor(e.maximum / sous + kTolerance);
    if (k1 - k0 + 1 <= kTicksMax * 10)
      for (double k = k0; k <= k1; ++k)
        if (std::fmod(k, n) != 0) g.mineures.push_back(net(k * sous, sous));
  }
  return g;
}

}  // namespace gelva::charts

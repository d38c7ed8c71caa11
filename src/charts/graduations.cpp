#include "charts/graduations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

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
// tick values would leave the range of whole doubles.
constexpr double kResolution = 1e-12;
constexpr double kEtendueMin = kEtendueTracableMin;
constexpr double kEtendueMax = 1e300;
// A label format takes at most this many decimals more to tell its ticks apart.
constexpr int kDecimalesEnPlus = 15;
// The digits after the point of a scientific label: with the one before it, as many as a
// double holds.
constexpr int kChiffresMax = 16;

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
  // As many digits as tell this tick from its neighbours, trailing zeros dropped: a scale spans
  // at least kResolution of its magnitude, so a few more than twelve at most.
  const int chiffres = std::clamp(static_cast<int>(std::floor(std::log10(std::fabs(v)) + kTolerance) -
                                                   std::floor(std::log10(pas) + kTolerance)),
                                  0, kChiffresMax);
  std::string t = ecrit(v, std::chars_format::scientific, chiffres);
  const size_t e = t.find('e');
  std::string mantisse = t.substr(0, e);
  if (mantisse.find('.') != std::string::npos) {
    while (mantisse.back() == '0') mantisse.pop_back();
    if (mantisse.back() == '.') mantisse.pop_back();
  }
  return mantisse + "E" + t.substr(e + 1);
}

// The label of tick `v`: in the number format `format` when there is one; otherwise in the
// axis's form.
std::string etiquette(const std::string& format, double v, const Forme& forme) {
  if (!format.empty()) return Format(v, format);
  if (!(forme.pas > 0)) return CStr(v);
  if (forme.scientifique) return scientifique(v, forme.pas);
  const int decimales = std::max(0, -static_cast<int>(std::floor(std::log10(forme.pas) + kTolerance)));
  return ecrit(v, std::chars_format::fixed, decimales);
}

// The values k x pas for k from k0 to k1 (whole numbers, their count checked by the caller),
// each brought inside [bas, haut] and kept only when above the one before. A product rounds to
// the doubles near it, which around a large value are coarser than a short scale: the first
// and last ticks of a typed scale would stand a few doubles outside it.
void ajouteMultiples(std::vector<double>& valeurs, double k0, double k1, double pas, double bas, double haut,
                     int64_t sauf = 0) {
  const auto premier = static_cast<int64_t>(k0);
  const auto n = static_cast<int64_t>(k1 - k0) + 1;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t k = premier + i;
    if (sauf > 1 && k % sauf == 0) continue;
    const double v = std::clamp(net(static_cast<double>(k) * pas, pas), bas, haut);
    if (valeurs.empty() || v > valeurs.back()) valeurs.push_back(v);
  }
}

// The indexes of the first and last ticks of step `pas` on scale `e`: out to the ticks at or
// beyond its bounds (`auPas`), else within them.
std::pair<double, double> indices(const Echelle& e, double pas, bool auPas) {
  const double k0 = auPas ? std::floor(e.minimum / pas + kTolerance) : std::ceil(e.minimum / pas - kTolerance);
  const double k1 = auPas ? std::max(k0 + 1, std::ceil(e.maximum / pas - kTolerance))
                          : std::floor(e.maximum / pas + kTolerance);
  return {k0, k1};
}

// Format `f` with one decimal more: a "0" right after its point, or a point and a "0" before
// its exponent (or at its end).
std::string uneDecimaleDePlus(const std::string& f) {
  size_t e = std::string::npos;
  for (size_t i = 0; i + 1 < f.size() && e == std::string::npos; ++i)
    if ((f[i] == 'e' || f[i] == 'E') && std::strchr("+-0#", f[i + 1])) e = i;
  const size_t point = f.find('.');
  if (point != std::string::npos && point < e) return f.substr(0, point + 1) + "0" + f.substr(point + 1);
  if (e == std::string::npos) return f + ".0";
  return f.substr(0, e) + ".0" + f.substr(e);
}

// The number format the labels of axis `a` take over the ticks `valeurs` of its finest step: the
// axis's own, or, where it would write two of them alike, the fewest more decimals that tell
// them apart (every label of the axis with the same, so the screen and a page agree whatever
// step their lengths leave). None, the axis's own form, when no decimals do.
std::string formatDesEtiquettes(const Axe& a, const std::vector<double>& valeurs) {
  if (a.format.empty() || valeurs.size() < 2) return a.format;
  std::string format = a.format;
  for (int essai = 0; essai <= kDecimalesEnPlus; ++essai, format = uneDecimaleDePlus(format)) {
    std::string avant = Format(valeurs.front(), format);
    bool distinctes = true;
    for (size_t i = 1; i < valeurs.size() && distinctes; ++i) {
      std::string texte = Format(valeurs[i], format);
      distinctes = texte != avant;
      avant = std::move(texte);
    }
    if (distinctes) return format;
  }
  return {};
}

// The ticks of step `pas` on scale `e`, out to the ticks at or beyond its bounds (`auPas`) or
// within them; none where they would be more than an axis draws.
std::vector<double> multiples(const Echelle& e, double pas, bool auPas) {
  std::vector<double> valeurs;
  const auto [k0, k1] = indices(e, pas, auPas);
  if (k1 >= k0 && k1 - k0 + 1 <= kTicksMax)
    ajouteMultiples(valeurs, k0, k1, pas, auPas ? -HUGE_VAL : e.minimum, auPas ? HUGE_VAL : e.maximum);
  return valeurs;
}

// The step of a scale's typed divisions where ticks from its minimum by that step are not the
// round multiples an axis draws otherwise: a step of no round value (a scale from -1E-09 to
// 1E-09 in 5 divisions, by 4E-10) or a minimum off its multiples (3 to 23 by 5). None where
// the round multiples are those ticks.
std::optional<double> pasTape(const Echelle& e) {
  const int n = e.divisionsPrincipales;
  if (n < 1) return std::nullopt;
  const double pas = (e.maximum - e.minimum) / n;
  if (!(pas > 0) || !std::isfinite(pas)) return std::nullopt;
  const bool rond = std::fabs(pasRond(pas * (1 - kTolerance)) - pas) <= pas * kTolerance;
  const double k = e.minimum / pas;
  const bool multiple = std::fabs(k - std::round(k)) <= kTolerance * std::max(1.0, std::fabs(k));
  if (rond && multiple) return std::nullopt;
  return pas;
}

// Every `m`-th tick of the typed divisions of scale `e` (step `pas`) from its minimum, the
// maximum itself where they reach it.
std::vector<double> depuisMinimum(const Echelle& e, double pas, int64_t m) {
  std::vector<double> valeurs;
  const int64_t n = e.divisionsPrincipales;
  for (int64_t k = 0; k <= n; k += m) {
    const double v = k == n ? e.maximum
                            : std::clamp(net(e.minimum + static_cast<double>(k) * pas, pas), e.minimum, e.maximum);
    if (valeurs.empty() || v > valeurs.back()) valeurs.push_back(v);
  }
  return valeurs;
}

// Room a label takes along the axis.
double place(const std::vector<std::string>& textes, bool horizontal) {
  const double hauteur = pixelsPolice(kPoliceEtiquettes.taille) * 1.25;
  double p = 0;
  for (const std::string& t : textes)
    p = std::max(p, horizontal ? largeurEtiquette(t) + kEcartHorizontal : hauteur + kEcartVertical);
  return p;
}

}  // namespace

void ecarteEtiquettes(Graduations& g, double longueur, bool horizontal, double avant, double apres) {
  const double etendue = g.echelle.maximum - g.echelle.minimum;
  if (g.valeurs.size() < 2 || !(longueur > 0) || !(etendue > 0)) return;
  const double hauteur = pixelsPolice(kPoliceEtiquettes.taille) * 1.25;
  std::optional<double> finPrecedente;
  for (size_t i = 0; i < g.valeurs.size(); ++i) {
    if (g.textes[i].empty()) continue;
    const double centre = (g.valeurs[i] - g.echelle.minimum) / etendue * longueur;
    const double taille = horizontal ? largeurEtiquette(g.textes[i]) : hauteur;
    const double ecart = horizontal ? kEcartHorizontal : kEcartVertical;
    // Where the chart keeps it: centred on its tick, moved in at either end.
    const double debut = horizontal ? std::clamp(centre - taille / 2, -avant, std::max(-avant, longueur + apres - taille))
                                    : centre - taille / 2;
    if (finPrecedente && debut - ecart / 2 < *finPrecedente) {
      g.textes[i].clear();
      continue;
    }
    finPrecedente = debut + taille + ecart / 2;
  }
}

namespace {

// A scale whose typed divisions are not round multiples draws them as typed: its ticks from the
// minimum by the typed step, every second, fifth, tenth ... one where the length has no room
// for all of their labels. The divisions stay those typed.
Graduations graduationsTapees(const Axe& a, const Echelle& e, double pas, double longueur, bool horizontal) {
  Graduations g;
  g.echelle = e;
  const Forme forme{formeDe(e).scientifique, pas};
  const int64_t n = e.divisionsPrincipales;
  const double etendue = e.maximum - e.minimum;
  std::string format;
  bool premier = true;
  for (int64_t m = 1; m <= 2 * n; m = static_cast<int64_t>(pasSuivant(static_cast<double>(m)))) {
    if (n / m + 1 > kTicksMax) continue;
    Graduations essai;
    essai.pas = static_cast<double>(m) * pas;
    essai.echelle = e;
    essai.valeurs = depuisMinimum(e, pas, m);
    if (premier) format = formatDesEtiquettes(a, essai.valeurs);
    premier = false;
    for (double v : essai.valeurs) essai.textes.push_back(etiquette(format, v, forme));
    g = std::move(essai);
    if (g.valeurs.size() <= 1 || !(longueur > 0) || g.pas / etendue * longueur >= place(g.textes, horizontal)) break;
  }
  const int mineures = e.divisionsSecondaires;
  if (mineures > 1 && g.pas > 0) {
    const double sous = g.pas / mineures;
    const double dernier = std::floor(etendue / sous + kTolerance);
    if (dernier >= 1 && dernier + 1 <= kMineuresMax)
      for (int64_t j = 1; j <= static_cast<int64_t>(dernier); ++j) {
        if (j % mineures == 0) continue;
        const double v = std::clamp(net(e.minimum + static_cast<double>(j) * sous, sous), e.minimum, e.maximum);
        if (g.mineures.empty() || v > g.mineures.back()) g.mineures.push_back(v);
      }
  }
  ecarteEtiquettes(g, longueur, horizontal);
  return g;
}

}  // namespace

double longueurLisible(const Graduations& g, bool horizontal) {
  if (g.valeurs.size() < 2 || !(g.pas > 0)) return 0;
  return place(g.textes, horizontal) * (g.echelle.maximum - g.echelle.minimum) / g.pas;
}

int pixelsPolice(float points) {
  return std::max(1, static_cast<int>(std::lround(std::clamp(points, 1.0f, 1000.0f) * 96.0 / 72.0)));
}

double largeurEtiquette(std::string_view texte) { return largeurTexte(texte, kPoliceEtiquettes.taille); }

double largeurTexte(std::string_view texte, float taille) { return emTexte(texte) * pixelsPolice(taille); }

double emTexte(std::string_view texte, double debut) {
  double em = debut;
  for (char c : texte) {
    if (c >= '0' && c <= '9') em += 0.556;
    else if (c == '.' || c == ',' || c == ' ') em += 0.278;
    else if (c == '-') em += 0.333;
    else if (c == '+') em += 0.584;
    else if (c == 'E') em += 0.667;
    else em += 0.6;
  }
  return em;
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
  return etendue >= kEtendueMin && etendue <= kEtendueMax && etendue > grandeur(e) * kResolution;
}

Graduations graduationsAxe(const Axe& a, const Echelle& e, double longueur, bool horizontal) {
  Graduations g;
  g.echelle = e;
  if (!std::isfinite(e.minimum) || !std::isfinite(e.maximum)) return g;
  if (!aUneEtendue(e)) {
    g.valeurs = {e.minimum};
    g.textes = {etiquette(a.format, e.minimum, {})};
    return g;
  }
  // Automatic bounds, and bounds made from them, run out to the ticks of the step drawn; a
  // typed scale holds its ticks, and its divisions.
  const bool auPas = e.suitLesDonnees();
  if (!auPas && e.divisionsTapees)
    if (const std::optional<double> tape = pasTape(e)) return graduationsTapees(a, e, *tape, longueur, horizontal);
  const double bas = auPas ? -HUGE_VAL : e.minimum, haut = auPas ? HUGE_VAL : e.maximum;
  const Forme forme = formeDe(e);
  const std::string format = formatDesEtiquettes(a, multiples(e, forme.pas, auPas));
  double pas = forme.pas;
  for (int essai = 0; essai < 64 && std::isfinite(pas); ++essai, pas = pasSuivant(pas)) {
    // The indexes of the first and last ticks: whole numbers, far below 2^53 since the step is
    // at least the extent over kTicksMax and the extent a fair share of the magnitude.
    const auto [k0, k1] = indices(e, pas, auPas);
    if (k1 - k0 + 1 > kTicksMax) continue;
    // A step so long that no tick is left keeps the ticks of the step before.
    if (k1 < k0 && !g.valeurs.empty()) break;
    Graduations essai_g;
    essai_g.pas = pas;
    essai_g.echelle = e;
    if (k1 >= k0) ajouteMultiples(essai_g.valeurs, k0, k1, pas, bas, haut);
    if (auPas && essai_g.valeurs.size() >= 2) {
      // A tick is a product, which rounds: many steps from zero (a span of a few units in the
      // last place) the tick at or beyond a bound may fall a few doubles short of it. The end
      // ticks hold the bounds, to the last place.
      essai_g.valeurs.front() = std::min(essai_g.valeurs.front(), e.minimum);
      essai_g.valeurs.back() = std::max(essai_g.valeurs.back(), e.maximum);
      essai_g.echelle.minimum = essai_g.valeurs.front();
      essai_g.echelle.maximum = essai_g.valeurs.back();
    }
    const double etendue = essai_g.echelle.maximum - essai_g.echelle.minimum;
    for (double v : essai_g.valeurs) essai_g.textes.push_back(etiquette(format, v, forme));
    const double room = place(essai_g.textes, horizontal);
    g = std::move(essai_g);
    // Bounds that follow the step stop at a step as long as their extent however short the
    // axis: a longer step would only squeeze the data into a corner.
    if (g.valeurs.size() <= (auPas ? 2u : 1u) || (auPas && pas >= e.maximum - e.minimum) || !(longueur > 0) ||
        pas / etendue * longueur >= room)
      break;
  }
  // The divisions of the step drawn: a scale given them draws that step again. A typed scale
  // keeps those typed, which draw the same ticks again at the same length.
  if (auPas && g.pas > 0 && g.valeurs.size() >= 2)
    g.echelle.divisionsPrincipales = static_cast<int>(
        std::clamp(std::ceil((g.echelle.maximum - g.echelle.minimum) / g.pas - kTolerance), 1.0, 32767.0));
  const int n = e.divisionsSecondaires;
  if (n > 1 && g.pas > 0) {
    const double sous = g.pas / n;
    const double k0 = std::ceil(g.echelle.minimum / sous - kTolerance);
    const double k1 = std::floor(g.echelle.maximum / sous + kTolerance);
    if (k1 >= k0 && k1 - k0 + 1 <= kMineuresMax && std::fabs(k0) < 1e15 && std::fabs(k1) < 1e15)
      ajouteMultiples(g.mineures, k0, k1, sous, g.echelle.minimum, g.echelle.maximum, n);
  }
  ecarteEtiquettes(g, longueur, horizontal);
  return g;
}

}  // namespace gelva::charts

#include "charts/couleurs_graphe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace gelva::charts {

namespace {

// Below this distance two colours are taken for each other on a curve's thin line.
constexpr double kEcartMinimal = 90;

// Colours far apart from one another, tried in turn for a curve whose own looks like another's.
constexpr std::array<Couleur, 24> kCouleursDistinctes = {
    RGB(255, 0, 0),    RGB(0, 160, 0),   RGB(0, 0, 255),     RGB(255, 160, 0),   RGB(160, 0, 160),
    RGB(128, 128, 0),  RGB(64, 64, 64),  RGB(255, 0, 255),   RGB(0, 176, 240),   RGB(0, 0, 128),
    RGB(128, 128, 128), RGB(128, 0, 0),  RGB(0, 128, 128),   RGB(255, 128, 192), RGB(192, 96, 0),
    RGB(0, 96, 192),   RGB(0, 192, 96),  RGB(192, 0, 96),    RGB(96, 192, 0),    RGB(96, 0, 192),
    RGB(0, 0, 0),      RGB(255, 224, 0), RGB(96, 48, 0),     RGB(0, 255, 255)};

// Past the well-told colours, the colours tried for a curve whose own another curve has: every
// colour number once, in a spread order (a step prime to 2^24), the pale ones left out, which
// the white backdrop would hide.
constexpr uint32_t kPasAutres = 0x9E3779;
constexpr double kClarteMax = 200;

struct Composantes {
  double r, g, b;
};
Composantes composantes(Couleur c) {
  return {static_cast<double>(c & 255), static_cast<double>((c >> 8) & 255), static_cast<double>((c >> 16) & 255)};
}

bool pale(Couleur c) {
  const Composantes k = composantes(c);
  return 0.299 * k.r + 0.587 * k.g + 0.114 * k.b > kClarteMax;
}

}  // namespace

bool couleursVoisines(Couleur a, Couleur b) {
  const Composantes x = composantes(a), y = composantes(b);
  const double rouge = (x.r + y.r) / 2;
  const double dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b;
  const double distance =
      std::sqrt((2 + rouge / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rouge) / 256) * db * db);
  return distance < kEcartMinimal;
}

std::vector<Couleur> couleursDesCourbes(const ModeleGraphe& g, const CouleursCourbes& table) {
  const int n = g.nbSeries() / 2;  // as many as the drawing takes: a series and the next one each
  std::vector<std::optional<Couleur>> propres(static_cast<size_t>(n));
  // The colours in use, each once: a chart of many curves repeats the table's colours.
  std::vector<Couleur> prises;
  auto prend = [&prises](Couleur c) {
    if (std::find(prises.begin(), prises.end(), c) == prises.end()) prises.push_back(c);
  };
  auto libre = [&prises](Couleur c) {
    return std::none_of(prises.begin(), prises.end(), [c](Couleur p) { return couleursVoisines(c, p); });
  };
  for (int k = 1; k <= n; ++k)
    if (const Serie* s = g.serie(2 * k - 1); s && s->couleurPoints) {
      propres[static_cast<size_t>(k - 1)] = *s->couleurPoints;
      prend(*s->couleurPoints);
    }
  // Every colour in use, for the curves past the well-told colours, which need only differ.
  std::unordered_set<Couleur> utilisees(prises.begin(), prises.end());
  std::vector<Couleur> couleurs(static_cast<size_t>(n));
  // Once no well-told colour is left none comes back: the colours in use only grow.
  bool epuisees = false;
  uint32_t autre = 0;
  for (int k = 1; k <= n; ++k) {
    Couleur& c = couleurs[static_cast<size_t>(k - 1)];
    if (const auto& propre = propres[static_cast<size_t>(k - 1)]) {
      c = *propre;
      continue;
    }
    c = k <= kCurveColourCount ? colourOfEntry(table[static_cast<size_t>(k)]) : 0;
    if (!epuisees && !libre(c)) {
      const auto bienDistincte = std::find_if(kCouleursDistinctes.begin(), kCouleursDistinctes.end(), libre);
      if (bienDistincte != kCouleursDistinctes.end()) c = *bienDistincte;
      else epuisees = true;
    }
    // Past them, a colour another curve has gives way to one no curve has.
    while (epuisees && utilisees.count(c) != 0) {
      autre = (autre + kPasAutres) & 0xFFFFFF;
      if (!pale(autre)) c = autre;
    }
    if (!epuisees) prend(c);
    utilisees.insert(c);
  }
  return couleurs;
}

}  // namespace gelva::charts

// The layout of a chart and the graduations of its axes, for any scales, divisions, formats,
// sizes and data: every layout ends, its ticks are few and strictly increasing, and a scale
// drawn out to its ticks holds the bounds it was given.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "charts/disposition_graphe.h"
#include "charts/graduations.h"
#include "charts/points_au_pixel.h"
#include "fuzz_support.h"

using namespace gelva;
using namespace gelva::charts;

namespace {

// The input read from its front, item by item; past its end every item is 0.
struct Octets {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  template <typename T>
  T lit() {
    T v{};
    if (pos + sizeof v <= size) std::memcpy(&v, data + pos, sizeof v);
    pos += sizeof v;
    return v;
  }
  bool fini() const { return pos >= size; }
};

// The label formats a chart can hold: none, or one the formatting dialog writes.
const char* const kFormats[] = {"", "0", "0.00", "0.000e00", "0e00", "0.0##", "0.###", "0.0##e#"};

Axe axe(Octets& in) {
  Axe a;
  const auto drapeaux = in.lit<uint8_t>();
  a.echelle.automatique = drapeaux & 1;
  a.echelle.bornesAuPas = drapeaux & 2;
  a.echelle.minimum = in.lit<double>();
  a.echelle.maximum = in.lit<double>();
  a.echelle.divisionsPrincipales = in.lit<int16_t>();
  a.echelle.divisionsSecondaires = in.lit<int16_t>();
  a.croisement = in.lit<double>();
  a.format = kFormats[(drapeaux >> 2) % std::size(kFormats)];
  a.stylePrincipal = drapeaux >> 5;
  a.titre = drapeaux & 16 ? "Axe" : "";
  return a;
}

void verifie(const Graduations& g, const Echelle& donnee) {
  fuzz::require(g.valeurs.size() == g.textes.size(), "a tick without its label");
  fuzz::require(g.valeurs.size() <= 201, "too many ticks");
  fuzz::require(g.mineures.size() <= 2000, "too many minor ticks");
  for (const auto* v : {&g.valeurs, &g.mineures}) {
    for (double x : *v) fuzz::require(std::isfinite(x), "a tick that is no number");
    fuzz::require(std::adjacent_find(v->begin(), v->end(), [](double a, double b) { return !(a < b); }) == v->end(),
                  "ticks not increasing");
  }
  if (!aUneEtendue(donnee) || g.valeurs.size() < 2) return;
  const Echelle& e = g.echelle;
  const double marge = (donnee.maximum - donnee.minimum) * 1e-6;
  fuzz::require(g.valeurs.front() >= e.minimum - marge && g.valeurs.back() <= e.maximum + marge,
                "a tick outside its scale");
  if (donnee.automatique || donnee.bornesAuPas) {
    fuzz::require(e.minimum <= donnee.minimum + marge && e.maximum >= donnee.maximum - marge,
                  "a scale drawn short of its bounds");
    fuzz::require(g.valeurs.front() == e.minimum && g.valeurs.back() == e.maximum,
                  "a scale drawn out to its ticks ends off them");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Octets in{data, size};
  ModeleGraphe g;
  g.axes[kAxeX] = axe(in);
  g.axes[kAxeY] = axe(in);
  const auto largeur = in.lit<uint16_t>() % 4000, hauteur = in.lit<uint16_t>() % 4000;
  const auto options = in.lit<uint8_t>();
  g.legende.visible = options & 1;
  g.legende.emplacement = options >> 1 & 7;
  if (options & 16) g.titre.texte = "Titre";
  g.rapportTrace = static_cast<float>(in.lit<uint8_t>()) / 255.0f;
  const double longueur = in.lit<double>();

  // The data: rows of two curves, as many as the input holds.
  DonneesGraphe donnees;
  while (!in.fini() && donnees.size() < 256) {
    std::vector<Cellule> ligne;
    for (int c = 0; c < 4; ++c) ligne.emplace_back(in.lit<double>());
    donnees.push_back(std::move(ligne));
  }
  g.setDonnees(donnees);

  for (int a : {kAxeX, kAxeY}) {
    const Echelle e = g.echelleTracee(a);
    verifie(graduationsAxe(g.axes[static_cast<size_t>(a)], e, longueur, a == kAxeX), e);
  }
  const Disposition d = disposition(g, largeur, hauteur);
  verifie(d.graduationsX, g.echelleTracee(kAxeX));
  verifie(d.graduationsY, g.echelleTracee(kAxeY));

  std::vector<PointCourbe> points;
  for (int r = 0; r < g.nbLignes(); ++r)
    if (auto x = g.valeur(r, 0), y = g.valeur(r, 1); x && y) points.push_back({*x, *y});
  for (bool marques : {false, true})
    fuzz::require(pointsAuPixel(points, d, marques).size() <= points.size(), "more points drawn than given");
  (void)elementAt(g, d, largeur / 2.0, hauteur / 2.0);
  return 0;
}

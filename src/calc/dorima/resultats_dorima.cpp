#include "calc/dorima/resultats_dorima.h"

#include <algorithm>

#include "base/number_forms.h"
#include "charts/modele_graphe.h"

namespace gelva::dorima {
namespace {

constexpr int kTexteSigma0 = 968, kTexteSigmaMax = 969, kTexteQ1 = 970, kTexteQ2 = 971;
constexpr int kTexteSansInclusion = 986, kTexteReseau = 987;
constexpr size_t kColonnesIncrement = 6, kColonnesIncrement2 = 8, kColonnesResultats = 5;

// The lines of section k, titles included, as views into the table; none when it lacks it.
std::vector<std::string_view> lignesSection(const results::ResultTable& t, size_t k) {
  const results::ResultSection* s = t.section(k);
  if (!s) return {};
  const size_t n = static_cast<size_t>(std::max(0, results::Compte_Lignes_Section(*s)));
  std::vector<std::string_view> l;
  l.reserve(n);
  for (size_t i = 1; i <= n; ++i) l.push_back(s->line(i));
  return l;
}

}  // namespace

std::vector<std::string> entreesQuantites(const std::string& pasDeCourbe, const std::string& tassement) {
  return {pasDeCourbe, "Sigma 0 (kPa)", "Sigma max (kPa)", "q (kPa)", "Gsf (kN)", "dqmoy (kPa)", tassement,
          "Tau (kPa)"};
}

GrapheDorima grapheIncrement(const results::ResultTable& e01, size_t k) {
  const std::vector<std::string_view> lignes = lignesSection(e01, k);
  // A section without a row (a table missing or not read) has no curve: no legend names
  // curves that are not there.
  if (lignes.empty()) return {};
  // Curve 2 takes two more columns, once one of its rows appears.
  const bool courbe2 = std::any_of(lignes.begin(), lignes.end(),
                                   [](std::string_view l) { return firstFields<1>(l)[0] == "2"; });
  GrapheDorima g;
  g.donnees = charts::TableNombres(lignes.size() + 2, courbe2 ? kColonnesIncrement2 : kColonnesIncrement);
  for (size_t i = 1; i <= lignes.size(); ++i) {
    // Fields 1 to 5 (f[0] to f[4]): the curve, the level, then the values.
    const auto f = firstFields<5>(lignes[i - 1]);
    if (f[0] == "1") {
      for (size_t c = 0; c < kColonnesIncrement; c += 2) {
        g.donnees.set(i, c, charts::valeurTexte(f[2 + c / 2]));
        g.donnees.set(i, c + 1, charts::valeurTexte(f[1]));
      }
    } else if (f[0] == "2") {
      g.donnees.set(i, 6, charts::valeurTexte(f[4]));
      g.donnees.set(i, 7, charts::valeurTexte(f[1]));
    }
  }
  g.etiquettes = {{1, kTexteSigma0}, {3, kTexteSigmaMax}, {5, kTexteQ1}};
  // Without a curve-2 row the chart has no seventh column to label.
  if (courbe2) g.etiquettes.push_back({7, kTexteQ2});
  return g;
}

GrapheDorima grapheResultats(const results::ResultTable& e02, size_t k) {
  const std::vector<std::string_view> lignes = lignesSection(e02, k);
  GrapheDorima g;
  g.donnees = charts::TableNombres(lignes.size() + 2, kColonnesResultats);
  std::array<size_t, 2> compteurs{0, 0};
  for (const std::string_view l : lignes) {
    const auto f = firstFields<3>(l);
    const int courbe = f[0] == "1" ? 0 : f[0] == "2" ? 1 : -1;
    if (courbe < 0) continue;
    const size_t r = ++compteurs[static_cast<size_t>(courbe)];
    g.donnees.set(r, static_cast<size_t>(2 * courbe), charts::valeurTexte(f[2]));
    g.donnees.set(r, static_cast<size_t>(2 * courbe + 1), charts::valeurTexte(f[1]));
  }
  // Labelled even without rows: the legend names the two curves, not the chart's columns.
  g.etiquettes = {{1, kTexteSansInclusion}, {3, kTexteReseau}};
  return g;
}

}  // namespace gelva::dorima

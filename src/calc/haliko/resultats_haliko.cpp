/*
 * Turns the text of the two result tables into what the window displays: labels and cells for the
 * grid, numeric tables for the charts. The pile-head table is converted whole, while the profiles
 * first gather the rows of one increment, since their number sizes the chart table.
 */
#include "calc/haliko/resultats_haliko.h"

#include <cmath>
#include <cstdlib>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"

namespace gelva::haliko {
namespace {

constexpr size_t kLignesTitre = 2;
// A step count no check let through stays a list one can open.
constexpr double kPlafondPas = 9999;

charts::DonneesGraphe tableVide(size_t lignes, size_t colonnes) {
  return charts::DonneesGraphe(lignes, std::vector<charts::Cellule>(colonnes));
}

}  // namespace

std::string libelleTetePieu(std::string_view champ3, std::string_view champ4) {
  const std::string libelle = Trim(champ3);
  if (libelle.size() == 1) return "\"" + Trim(champ4);
  return libelle;
}

TetePieu tetePieu(const std::vector<std::string>& lignes) {
  TetePieu t;
  // The sizes are unsigned, so a text shorter than its titles must give 0 here rather than wrap.
  // Five lines give three points and a curve of five rows, the first and last left empty.
  const size_t points = lignes.size() > kLignesTitre ? lignes.size() - kLignesTitre : 0;
  t.courbe = tableVide(points + 2, 3);
  for (size_t k = 0; k < points; ++k) {
    const Champs f = Champs::split(lignes[k + kLignesTitre]);
    t.lignes.push_back({libelleTetePieu(f(3), f(4)), f(1), f(2)});
    t.courbe[k + 1][0].emplace<double>(f.num(1));
    t.courbe[k + 1][1].emplace<double>(-f.num(2));
  }
  return t;
}

FileError litTetePieu(const std::filesystem::path& b01, TetePieu& t) {
  FileError e;
  const auto r = TextReader::open(b01, &e);
  if (!r) return e;
  t = tetePieu(r->lines());
  return {};
}

charts::DonneesGraphe profilsIncrement(const results::ResultTable& b02, int k, std::string_view coteTete) {
  const double tete = Val(coteTete);
  std::vector<Champs> retenues;
  b02.forEachLineAfterTitlesOf(k, [&](std::string_view ligne) { retenues.push_back(Champs::split(ligne)); });
  charts::DonneesGraphe d = tableVide(retenues.size() + 1, 5);
  for (size_t r = 0; r < retenues.size(); ++r) {
    const Champs& f = retenues[r];
    // Depth becomes level: a head at 10 and a depth of 2.5 give 7.5.
    const double cote = tete - f.num(2);
    d[r][0].emplace<double>(f.num(3));
    d[r][1].emplace<double>(cote);
    d[r][2].emplace<double>(f.num(4));
    d[r][3].emplace<double>(cote);
  }
  return d;
}

// The bound is applied before the cast, as a double too large for an int has no defined
// conversion. "-20.7" gives 21, and the result never exceeds 10000.
int nombreIncrements(std::string_view npas) {
  return 1 + static_cast<int>(std::min(std::abs(std::trunc(Val(npas))), kPlafondPas));
}

// The text is tested first so that a missing level stays distinct from a level of 0, listed as
// "0.000".
std::string niveauIncrement(const Champs& champs) {
  constexpr size_t kChampCote = 8;
  return Trim(champs(kChampCote)).empty() ? std::string() : Format(champs.num(kChampCote), "0.000");
}

}  // namespace gelva::haliko

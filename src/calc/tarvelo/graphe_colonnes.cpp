/*
 * Builds chart points from two columns of a text grid, parsing each cell and leaving a point empty
 * when either coordinate is missing.
 */
#include "calc/tarvelo/graphe_colonnes.h"

#include <charconv>

namespace gelva::tarvelo {

std::optional<double> nombreCellule(std::string_view texte) {
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  // from_chars does not accept a leading plus sign.
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  double v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  // Trailing text is tolerated, so "12 m" gives 12.
  if (erreur != std::errc{} || fin == texte.data()) return std::nullopt;
  return v;
}

charts::DonneesGraphe Graphe_Colonnes_Grille(const std::vector<std::vector<std::string>>& lignes,
                                             size_t verticale, size_t horizontale) {
  charts::DonneesGraphe table;
  table.reserve(lignes.size());
  for (const std::vector<std::string>& ligne : lignes) {
    std::vector<charts::Cellule> point(3);
    const auto cellule = [&](size_t c) {
      // Rows may be shorter than the requested column.
      return c < ligne.size() ? nombreCellule(ligne[c]) : std::nullopt;
    };
    const std::optional<double> x = cellule(horizontale), y = cellule(verticale);
    if (x && y) {
      point[0] = *x;
      point[1] = *y;
    }
    // Pushed even when empty, so point i still matches grid row i.
    table.push_back(std::move(point));
  }
  return table;
}

}  // namespace gelva::tarvelo

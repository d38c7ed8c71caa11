#include "calc/tarvelo/graphe_pressio.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::tarvelo {

namespace {

constexpr std::size_t kNbColonnes = 13;
constexpr std::size_t kPointsZone = 3;

// Series s (1, 3, 5 ...) fills table columns s - 1 (X) and s (Y).
void pose(charts::DonneesGraphe& t, std::size_t ligne, int serie, double x, double y) {
  t[ligne][static_cast<std::size_t>(serie - 1)] = x;
  t[ligne][static_cast<std::size_t>(serie)] = y;
}

// A horizontal line across the profile's pressures: its first point at the smallest, the
// others (one at least) at the largest.
void ligneNiveau(charts::DonneesGraphe& t, std::size_t points, int serie, double mini, double maxi,
                 double niveau) {
  for (std::size_t k = 1; k <= points; ++k) pose(t, k, serie, k == 1 ? mini : maxi, niveau);
}

}  // namespace

GraphePressio Donnees_Graphe(const SaisieGraphePressio& s) {
  GraphePressio g;
  g.Cote_TN_Tarvelo = Val(s.tnInitial);
  g.Cote_TN_Final_Tarvelo = Val(s.tnFinal);

  // Only rows with a level are drawn, in grid order; the extremes start from the first of
  // them so a profile beyond any preset bound keeps its own.
  std::vector<std::pair<double, double>> profil;  // (pl*, level)
  for (const LigneGrillePressio& l : s.lignes)
    if (!Trim(l.cote).empty()) profil.emplace_back(Val(l.pressionLimite), Val(l.cote));
  const std::size_t n = profil.size();
  g.Nb_Lignes_Graphe = static_cast<int>(n);
  if (n == 0) return g;
  double mini = profil.front().first;
  float maxi = static_cast<float>(profil.front().first);
  for (const auto& [pl, cote] : profil) {
    mini = std::min(mini, pl);
    maxi = std::max(maxi, static_cast<float>(pl));
  }
  g.Valeur_Min_Graphe_Tarvelo = mini;
  g.Valeur_Max_Graphe_Tarvelo = maxi;

  // Room for the zone's three points even on a one-row profile.
  const std::size_t lignes = std::max(n, kPointsZone) + 2;
  charts::DonneesGraphe t(lignes, std::vector<charts::Cellule>(kNbColonnes));
  for (std::size_t k = 1; k <= n; ++k) pose(t, k, 1, profil[k - 1].first, profil[k - 1].second);

  // The level lines have a length to show and to carry their names apart: a profile of one
  // pressure (one row, or equal pl*) draws them from 0 to that pressure, over two points.
  // A profile whose every pl* is 0 draws them one unit long.
  const bool uneValeur = static_cast<float>(mini) >= maxi;
  const double debut = uneValeur ? std::min(0.0, mini) : mini;
  double fin = uneValeur ? std::max(0.0, mini) : static_cast<double>(maxi);
  if (fin == debut) fin = debut + 1;
  g.Points_Niveaux = static_cast<int>(std::max<std::size_t>(n, 2));
  const auto points = static_cast<std::size_t>(g.Points_Niveaux);
  if (isNumber(s.libelleDe)) {
    const double zd = s.coteZd;
    const double b = s.largeurReduite;
    pose(t, 1, 3, s.pleEtoile, zd);
    pose(t, 2, 3, s.pleEtoile, zd - 2 * b / 3);
    for (std::size_t k = 3; k <= std::max(n, kPointsZone); ++k) pose(t, k, 3, s.pleEtoile, zd - 1.5 * b);
    ligneNiveau(t, points, 5, debut, fin, zd);
  }
  if (isNumber(s.tnInitial)) ligneNiveau(t, points, 9, debut, fin, g.Cote_TN_Tarvelo);
  ligneNiveau(t, points, 11, debut, fin, g.Cote_TN_Final_Tarvelo);
  g.Donnees_Graphe = std::move(t);
  return g;
}

}  // namespace gelva::tarvelo

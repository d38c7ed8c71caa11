#include "widgets/valeur_saisie.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/number_forms.h"

namespace gelva {

DefautValeur defautValeur(std::string_view texte) {
  if (Trim(texte).empty()) return DefautValeur::Vide;
  if (!isNumber(texte)) return DefautValeur::PasUnNombre;
  const double v = Val(texte);
  if (!std::isfinite(v) || std::fabs(v) > kPlusGrandeValeurSaisie) return DefautValeur::HorsLimites;
  return DefautValeur::Aucun;
}

std::optional<double> valeurSaisie(std::string_view texte) {
  if (defautValeur(texte) != DefautValeur::Aucun) return std::nullopt;
  return Val(texte);
}

std::optional<MessageSaisie> messageValeur(DefautValeur defaut, const MessageSaisie& propre, const std::string& nom) {
  switch (defaut) {
    case DefautValeur::Aucun:
      return std::nullopt;
    case DefautValeur::HorsLimites:
      return MessageSaisie{{kMessageHorsLimites, {}}, {0, nom}};
    case DefautValeur::PasUnNombre:
      // The window's own message speaks of an empty or a wrong value, never of letters.
      return MessageSaisie{{kMessagePasUnNombre, {}}, {0, nom}};
    case DefautValeur::Vide:
      break;
  }
  if (!propre.empty()) return propre;
  return MessageSaisie{{kMessagePasUnNombre, {}}, {0, nom}};
}

std::vector<int> colonnes(int premiere, int derniere) {
  std::vector<int> c;
  for (int k = premiere; k <= derniere; ++k) c.push_back(k);
  return c;
}

MessageSaisie messageCellule(DefautValeur defaut, const MessageSaisie& messageGrille, const std::string& nom) {
  MessageSaisie message = messageValeur(defaut, messageGrille, nom).value_or(MessageSaisie{});
  // The grid's own message says what is wrong, not where: the cell follows it.
  if (defaut == DefautValeur::Vide && !messageGrille.empty()) message.push_back({0, "\n" + nom});
  return message;
}

std::optional<FauteCellule> premiereFauteCellule(const modules::GridTexts& g, int lignes,
                                                 const std::vector<int>& colonnes, const MessageSaisie& messageGrille) {
  for (int r = 1; r <= lignes && r < g.Rows(); ++r)
    for (int c : colonnes) {
      const DefautValeur defaut = defautValeur(g.TextMatrix(r, c));
      if (defaut == DefautValeur::Aucun) continue;
      const std::string nom = std::to_string(r) + " : " + Trim(g.TextMatrix(0, c));
      return FauteCellule{r, c, defaut, messageCellule(defaut, messageGrille, nom)};
    }
  return std::nullopt;
}

namespace {

// The first record after the counted ones holding text in one of its `cellules`; `texte(k, j)`
// is cell j of record k, `cellule(k, j)` its place in the grid as (row, column). The fault
// stands on the record's `comptee` cell when it is empty (the count reads it: filled, it
// completes the record), else on the first cell holding text.
template <typename Texte, typename Place>
std::optional<FauteCellule> horsCompte(int comptees, int records, const std::vector<int>& cellules, int comptee,
                                       Texte texte, Place place, FauteCellule::HorsCompte sens) {
  for (int k = std::max(comptees, 0) + 1; k < records; ++k)
    for (int j : cellules)
      if (!Trim(texte(k, j)).empty()) {
        const bool aCompleter = comptee > 0 && Trim(texte(k, comptee)).empty();
        const auto [ligne, colonne] = place(k, aCompleter ? comptee : j);
        return FauteCellule{ligne, colonne, DefautValeur::Aucun, {{kMessageHorsCompte, {}}}, sens};
      }
  return std::nullopt;
}

}  // namespace

std::optional<FauteCellule> premiereLigneHorsCompte(const modules::GridTexts& g, int comptees,
                                                    const std::vector<int>& colonnes, int colonneComptee) {
  return horsCompte(
      comptees, g.Rows(), colonnes, colonneComptee, [&g](int r, int c) { return g.TextMatrix(r, c); },
      [](int r, int c) { return std::pair{r, c}; }, FauteCellule::HorsCompte::Ligne);
}

std::optional<FauteCellule> premiereColonneHorsCompte(const modules::GridTexts& g, int comptees,
                                                      const std::vector<int>& lignes, int ligneComptee) {
  return horsCompte(
      comptees, g.Cols(), lignes, ligneComptee, [&g](int c, int r) { return g.TextMatrix(r, c); },
      [](int c, int r) { return std::pair{r, c}; }, FauteCellule::HorsCompte::Colonne);
}

}  // namespace gelva

/*
 * Sorts a typed text into empty, not a number, beyond the limits or sound, and turns the fault
 * into a message. The other functions all rest on that one classification, so a single value and a
 * grid cell are judged alike.
 */
#include "modules/valeur_saisie.h"

#include <cmath>

#include "base/number_forms.h"

namespace gelva {

DefautValeur defautValeur(std::string_view texte) {
  if (Trim(texte).empty()) return DefautValeur::Vide;
  // Tested before Val, which would read "1,5" as 1.
  if (!isNumber(texte)) return DefautValeur::PasUnNombre;
  const double v = Val(texte);
  // The limit itself is accepted: 1e9 passes, -2e9 does not.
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
  // Only an empty value gets here.
  if (!propre.empty()) return propre;
  return MessageSaisie{{kMessagePasUnNombre, {}}, {0, nom}};
}

std::optional<FauteCellule> premiereFauteCellule(const modules::GridTexts& g, int lignes,
                                                 const std::vector<int>& colonnes, const MessageSaisie& messageGrille) {
  // Row 0 holds the headings; with `lignes` 5 and Rows() 4, rows 1 to 3 are checked.
  for (int r = 1; r <= lignes && r < g.Rows(); ++r)
    for (int c : colonnes) {
      const DefautValeur defaut = defautValeur(g.TextMatrix(r, c));
      if (defaut == DefautValeur::Aucun) continue;
      const std::string nom = std::to_string(r) + " : " + Trim(g.TextMatrix(0, c));
      return FauteCellule{r, c, defaut, *messageValeur(defaut, messageGrille, nom)};
    }
  return std::nullopt;
}

}  // namespace gelva

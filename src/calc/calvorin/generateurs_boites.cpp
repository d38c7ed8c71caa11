/*
 * Checks a generator's boxes before the calculation and each computed value before its row is
 * listed, recording the first failure in the Generation as a refusal.
 */
#include "calc/calvorin/generateurs_boites.h"

#include <cmath>

#include "widgets/valeur_saisie.h"

namespace gelva::calvorin::boites {

void refuse(Generation& g, FauteGeneration faute) {
  g.acceptee = false;
  g.boitesTapees = true;
  g.lignes.clear();
  g.faute = faute;
}

bool boitesLisibles(Generation& g, std::initializer_list<int> lues) {
  for (int k : lues) {
    switch (defautValeur(g.boites[static_cast<size_t>(k)])) {
      case DefautValeur::Aucun:
      case DefautValeur::Vide:
        // Continues the loop over the boxes, since an empty box counts as 0.
        continue;
      case DefautValeur::PasUnNombre:
        refuse(g, {kMessagePasUnNombre, k});
        return false;
      case DefautValeur::HorsLimites:
        refuse(g, {kMessageHorsLimites, k});
        return false;
    }
  }
  return true;
}

bool valeurListable(Generation& g, double v, int colonne) {
  if (std::isfinite(v) && std::fabs(v) <= kPlusGrandeValeurSaisie) return true;
  // The row number is computed before refuse clears the rows: with 4 listed, the fault names row
  // 5.
  refuse(g, {kMessageHorsLimites, 0, static_cast<int>(g.lignes.size()) + 1, colonne});
  return false;
}

}  // namespace gelva::calvorin::boites

#include "soildb/layer_references.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::soildb {

bool referenceAbsente(const BaseSols& base, int ref) {
  if (ref <= 0) return false;
  return ref > std::min(base.Nb_Sols, kMaxSols) || Trim(base.Noms_Sols[static_cast<size_t>(ref)]).empty();
}

std::string nomAffiche(const BaseSols& base, int ref) {
  const std::string nom = base.nomSol(ref);
  return ref >= 0 && ref <= kMaxSols && Trim(nom).empty() ? base.Noms_Sols[0] : nom;
}

int referenceLue(BaseSols& base, int module, int row, std::string_view nom) {
  const int trouve = base.Cherche_Sol(nom);
  if (trouve != 0 || module < 1 || module > kNbModulesRef || row < 1 || row > kMaxSols) return trouve;
  const int lue = base.Ref_Sols[static_cast<size_t>(module)][static_cast<size_t>(row)];
  return referenceAbsente(base, lue) && Trim(nom) == Trim(base.Noms_Sols[0]) ? lue : 0;
}

}  // namespace gelva::soildb

/*
 * Working state of a calculation: flags cleared before a run, messages collected without repeats,
 * and profile rows parsed on first use.
 */
#include "calc/tarvelo/contexte_tarvelo.h"

#include <algorithm>
#include <cmath>

namespace gelva::tarvelo {

void debutCalcul(AlertesTarvelo& a) {
  a.Alerte_De_Grand = 0;
  a.Alerte_D_DTU = 0;
  a.Ple_Nulle = 0;
  a.Alerte_Profil_Haut = 0;
}

void ContexteTarvelo::signale(Icone icone, TitreMessage titre, std::vector<MorceauMessage> morceaux) {
  MessageTarvelo m{cas, icone, titre, std::move(morceaux)};
  if (std::find(messages.begin(), messages.end(), m) == messages.end()) messages.push_back(std::move(m));
}

const ProfilNumerique& ContexteTarvelo::profil() const {
  // Later edits to the rows stay unseen until profilModifie drops this copy.
  if (!profil_) profil_ = lireProfil(donnees);
  return *profil_;
}

const std::string& ContexteTarvelo::nomSol(double index) const {
  static const std::string kVide;
  // The negated test also sends NaN to the empty name, before the cast to an index.
  if (!(index >= 0) || index >= static_cast<double>(options.Noms_Sols.size())) return kVide;
  return options.Noms_Sols[static_cast<size_t>(index)];
}

}  // namespace gelva::tarvelo

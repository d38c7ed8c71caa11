/*
 * Builds in memory the whole input of one TARVELO calculation: soil profile, load cases, texts and
 * a fixed time stamp. Apart from `base`, every call gives the same input, so timings can be
 * compared.
 */
#include "tarvelo_bench.h"

#include <cmath>

#include "base/number_forms.h"

namespace gelva::bench {

using namespace tarvelo;

EntreeCalculComplet tarveloRun(const std::string& base) {
  DonneesTarvelo d;
  d.Titre_Tarvelo = "Semelle de mesure";
  d.Largeur_B_Tarvelo = 2;
  d.Longueur_L_Tarvelo = 2;
  d.Type_Fondation_Tarvelo = 1;
  d.Cote_Zd_Tarvelo = -1;
  d.Poids_Volumique_Tarvelo = 19;
  d.Nb_Profil_Tarvelo = 27;
  for (int r = 1; r <= d.Nb_Profil_Tarvelo; ++r) {
    const double z = -0.5 * (r - 1);
    // z is zero or negative, so pl grows going down: 300 at 0, 366 at -0.5.
    const double pl = std::round(300 * std::exp(-0.4 * z));
    d.Profil[r] = {CStr(z), CStr(pl), CStr(10 * pl), 1};
  }
  d.Classe_Sol_Tarvelo = kSables;
  d.Categorie_Sol_Tarvelo = 1;
  d.Alpha_Tarvelo = 0.5;
  d.Type_Impression_Tarvelo = 1;
  for (int s = 0; s < kNbCas; ++s) {
    // Case 0 gets 300 and 0, case 9 gets 750 and 45.
    const std::string qv = CStr(300 + 50 * s);
    d.Cas_Charges[s] = {"0", qv, CStr(5 * s), qv, "0", "0", "", "0", "0"};
  }
  d.Option_Calcul_Tarvelo = 1;

  EntreeCalculComplet e;
  e.donnees = d;
  e.options.textes.TabTXT = [](int n) { return "Texte " + std::to_string(n); };
  e.options.textes.TabERR = [](int n) { return "Message " + std::to_string(n); };
  e.options.Noms_Sols = {"Couche indépendante", "Sable"};
  e.horodatage = "12:00:0001/01/2027";
  e.base = base;
  return e;
}

}  // namespace gelva::bench

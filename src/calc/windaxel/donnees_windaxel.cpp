/*
 * Resets the module data, tells which cases are to be calculated and turns the texts of a case
 * into the numeric working criterion.
 */
#include "calc/windaxel/donnees_windaxel.h"

#include "base/number_forms.h"

namespace gelva::windaxel {

void Efface_Windaxel(DonneesWindaxel& d) {
  d.Titre_Pieu.clear();
  d.Forme_Pieu = 0;
  d.Type_Pieu = 0;
  d.Pieu_Refoulant = 0;
  d.Diametre_Pieu = 0;
  d.Perimetre_Pieu = 0;
  d.Section_Pieu = 0;
  d.Cote_Tete = 0;
  d.Critere_Arret = 0;
  d.Valeur_Critere = 0;
  d.Correction_Profile = 0;
  d.Nb_Pas = 100;
  d.Nb_Couches_Pieu = 0;
}

void Nouveau_Calcul_Windaxel(DonneesWindaxel& d) {
  Efface_Windaxel(d);
  d.Cas_Pieu = {};
}

int critereDuCas(const CasPieu& c) {
  // The texts are compared exactly: "01" or " 1" names no criterion, so such a case is not
  // calculated.
  return c.Critere == "0" ? 0 : c.Critere == "1" ? 1 : c.Critere == "2" ? 2 : -1;
}

bool casDefini(const CasPieu& c) { return critereDuCas(c) >= 0 && !c.Valeur.empty(); }

void appliqueCas(DonneesWindaxel& d, int slot) {
  // at() throws std::out_of_range for a slot outside 0 to 9.
  const CasPieu& c = d.Cas_Pieu.at(static_cast<size_t>(slot));
  d.Critere_Arret = isNumber(c.Critere) ? toInt(Val(c.Critere)) : 0;
  d.Valeur_Critere = isNumber(c.Valeur) ? static_cast<float>(Val(c.Valeur)) : 0.0f;
  const int m = isNumber(c.Combinaison) ? toInt(Val(c.Combinaison)) : 0;
  const bool ofRule = d.Code_Calcul == 0 ? (m >= 1 && m <= 4) : (m == 5 || m == 6);
  // A length criterion carries no combination. With Code_Calcul 0, a load case holding "5" also
  // ends with 0, since 5 belongs to the other rule.
  d.Combinaison = d.Critere_Arret == 2 || !ofRule ? 0 : m;
}

}  // namespace gelva::windaxel

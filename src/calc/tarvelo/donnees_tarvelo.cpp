/*
 * Parses the typed profile rows into numbers and returns the module data to a starting state.
 * Efface_Tarvelo resets only some fields in place; the other two resets build on it, one replacing
 * the whole structure, the other overwriting values afterwards.
 */
#include "calc/tarvelo/donnees_tarvelo.h"

#include <algorithm>
#include <utility>

#include "base/number_forms.h"

namespace gelva::tarvelo {

ProfilNumerique lireProfil(const DonneesTarvelo& d) {
  ProfilNumerique p;
  // Keeps the loop inside the array: a count of 60 reads 50 rows, and -3 reads none.
  p.n = std::clamp(d.Nb_Profil_Tarvelo, 0, kMaxLignesProfil);
  for (int r = 1; r <= p.n; ++r) {
    const LigneProfil& l = d.Profil[r];
    p.lignes[r] = {Val(l.cote), Val(l.pressionLimite), Val(l.module), static_cast<double>(l.refSol)};
  }
  return p;
}

void Efface_Tarvelo(DonneesTarvelo& d) {
  d.Titre_Tarvelo.clear();
  d.Largeur_B_Tarvelo = 1;
  d.Longueur_L_Tarvelo = 5;
  d.Cote_Zd_Tarvelo = 0;
  d.Type_Fondation_Tarvelo = 0;
  d.Talus_Tarvelo = false;
  d.Distance_Talus_Tarvelo = 0;
  d.Pente_Talus_Tarvelo = 0;
  // The zero count alone marks the module absent; the row texts stay in Profil.
  d.Nb_Profil_Tarvelo = 0;
  d.Discretisation_Tarvelo = 0;
  d.Classe_Sol_Tarvelo = 1;
  d.Categorie_Sol_Tarvelo = 1;
  d.Choix_Manuel_Tarvelo = false;
  d.Alpha_Tarvelo = 0;
  d.courant.Delta_Tarvelo = 0;
  d.courant.Excentrement_e_Tarvelo = 0;
  d.courant.Excentrement_e2_Tarvelo = 0;
}

void Nouveau_Calcul_Tarvelo(DonneesTarvelo& d) {
  // Starts from a fresh structure because Efface_Tarvelo leaves load cases and rows untouched.
  DonneesTarvelo neuf;
  Efface_Tarvelo(neuf);
  neuf.Calcul_DTU_Tarvelo = d.Calcul_DTU_Tarvelo;
  neuf.Type_Impression_Tarvelo = d.Type_Impression_Tarvelo;
  d = std::move(neuf);
}

void Fenetre_Neuve_Tarvelo(DonneesTarvelo& d) {
  Efface_Tarvelo(d);
  d.Largeur_B_Tarvelo = 1;
  d.Longueur_L_Tarvelo = 3;
  d.Cote_Zd_Tarvelo = -1;
  d.Cote_TN_Tarvelo = 0;
  d.Cote_TN_Final_Tarvelo = 0;
  d.Poids_Volumique_Tarvelo = 20;
  // Index 0 is the first category; the reset above left 1.
  d.Categorie_Sol_Tarvelo = 0;
  d.Nb_Increments_Tarvelo = 10;
  // The listing kind the reset keeps is shown; any other is the normal listing.
  if (d.Type_Impression_Tarvelo != 2) d.Type_Impression_Tarvelo = 1;
}

}  // namespace gelva::tarvelo

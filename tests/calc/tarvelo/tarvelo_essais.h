#pragma once
// Shared data of the TARVELO tests: language texts and a footing on a three-row profile.
#include <map>
#include <string>

#include "calc/tarvelo/contexte_tarvelo.h"
#include "calc/tarvelo/donnees_tarvelo.h"

namespace gelva::tarvelo::essais {

inline TextesTarvelo textes() {
  static const std::map<int, std::string> kTxt = {
      {350, "Circulaire"},
      {769, "Cas de charge n°"},
      {850, "Argiles et limons mous"},
      {851, "Argiles et limons fermes"},
      {852, "Argiles très fermes à dures"},
      {853, "Sables lâches"},
      {854, "Sables moyennement compacts"},
      {855, "Sables compacts"},
      {856, "Craies molles"},
      {857, "Craies altérées"},
      {858, "Craies compactes"},
      {859, "Marnes tendres"},
      {860, "Marnes compactes"},
      {861, "Roches altérées"},
      {862, "Roches fragmentées"},
      {865, "Rectangulaire"},
      {866, "Carrée"},
      {867, "Filante"},
      {872, "ple* est lue sur la droite des moindres carrés"},
      {873, "à la cote Zd - 2B'/3."},
      {874, "ple* est la moyenne géométrique des pl* de la zone."},
      {875, "ple* selon le DTU 13.12 : moyenne géométrique écrêtée."},
      {876, "De/B' <= 1.5 : fondation superficielle."},
      {877, "1.5 < De/B' <= 5 : fondation semi-profonde."},
      {878, "De/B' > 5 : fondation profonde."},
      {879, "Kp = Kp limite ="},
  };
  TextesTarvelo t;
  t.TabTXT = [](int n) {
    auto it = kTxt.find(n);
    return it == kTxt.end() ? "TXT" + std::to_string(n) : it->second;
  };
  t.TabERR = [](int n) { return "ERR" + std::to_string(n); };
  return t;
}

inline OptionsTarvelo options() {
  OptionsTarvelo o;
  o.textes = textes();
  o.Noms_Sols = {"Couche indépendante", "Limon", "Sable fin", "Grave sableuse"};
  return o;
}

// A 1.5 m x 6 m footing at -1.2 on a profile from 0 down to -8 (sands).
inline DonneesTarvelo semelle() {
  DonneesTarvelo d;
  d.Titre_Tarvelo = "Semelle S1";
  d.Largeur_B_Tarvelo = 1.5;
  d.Longueur_L_Tarvelo = 6;
  d.Cote_Zd_Tarvelo = -1.2;
  d.Cote_TN_Tarvelo = 0;
  d.Cote_TN_Final_Tarvelo = -0.2;
  d.Poids_Volumique_Tarvelo = 20;
  d.Nb_Profil_Tarvelo = 4;
  d.Profil[1] = {"0", "600", "6000", 1};
  d.Profil[2] = {"-1", "800", "8000", 2};
  d.Profil[3] = {"-3", "1100", "12000", 2};
  d.Profil[4] = {"-8", "1400", "15000", 3};
  d.Classe_Sol_Tarvelo = kSables;
  d.Categorie_Sol_Tarvelo = 1;
  d.Alpha_Tarvelo = 0.5;
  d.Type_Impression_Tarvelo = 1;
  d.Cas_Charges[9] = {"0", "1500", "0", "1500", "0.1", "0", "0", "150", "0"};
  return d;
}

}  // namespace gelva::tarvelo::essais

#include "calc/tarvelo/saisie_tarvelo.h"

namespace gelva::tarvelo::essais {

// A context as the window holds it after "Valider", showing the case of `slot`.
inline ContexteTarvelo contexte(const DonneesTarvelo& d, int slot = 9) {
  ContexteTarvelo c;
  c.donnees = d;
  c.options = options();
  relectureFenetre(c.donnees);
  c.donnees.courant = CasAffiche(c.donnees, slot);
  distanceCalcul(c.donnees);
  return c;
}

// A square footing of width b on rows (level, pl*), EM 10000 everywhere, ground at 0.
inline DonneesTarvelo profil(double b, double zd, std::initializer_list<std::pair<const char*, const char*>> rows) {
  DonneesTarvelo d;
  d.Largeur_B_Tarvelo = b;
  d.Longueur_L_Tarvelo = b;
  d.Type_Fondation_Tarvelo = 1;
  d.Cote_Zd_Tarvelo = zd;
  d.Cote_TN_Tarvelo = 0;
  d.Cote_TN_Final_Tarvelo = 0;
  d.Poids_Volumique_Tarvelo = 20;
  d.Classe_Sol_Tarvelo = kArgiles;
  d.Categorie_Sol_Tarvelo = 0;
  d.Choix_Manuel_Tarvelo = 1;
  d.Alpha_Tarvelo = 0.5;
  int r = 0;
  for (const auto& [cote, pl] : rows) d.Profil[++r] = {cote, pl, "10000", 0};
  d.Nb_Profil_Tarvelo = r;
  d.Cas_Charges[9] = {"0", "100", "0", "100", "0", "0", "0", "0", "0"};
  return d;
}

}  // namespace gelva::tarvelo::essais

#include "calc/tarvelo/calcul_complet.h"

namespace gelva::tarvelo::essais {

inline EntreeCalculComplet entree(const DonneesTarvelo& d) {
  EntreeCalculComplet e;
  e.donnees = d;
  e.options = options();
  e.horodatage = "10:00:0012/12/2026";
  return e;
}

// Level Zd, "Normale" listing, cases 1 and 5 (the second given as Q and delta).
inline EntreeCalculComplet calculZd() {
  DonneesTarvelo d = semelle();
  d.Cas_Charges[5] = {"1", "800", "200", "824", "0", "0.2", "14", "0", "160"};
  d.Option_Calcul_Tarvelo = 0;
  return entree(d);
}

// Depth profile, "Normale" listing, cases 1 and 3: the profile starts too low for the
// first levels.
inline EntreeCalculComplet calculProfil() {
  DonneesTarvelo d;
  d.Titre_Tarvelo = "Radier R2 - profil";
  d.Largeur_B_Tarvelo = 2;
  d.Longueur_L_Tarvelo = 2;
  d.Type_Fondation_Tarvelo = 1;
  d.Cote_Zd_Tarvelo = -1;
  d.Poids_Volumique_Tarvelo = 19;
  d.Nb_Profil_Tarvelo = 3;
  d.Profil[1] = {"-1.5", "700", "7000", 1};
  d.Profil[2] = {"-2.5", "900", "9500", 2};
  d.Profil[3] = {"-4", "1200", "14000", 3};
  d.Classe_Sol_Tarvelo = kArgiles;
  d.Alpha_Tarvelo = 0.67;
  d.Cas_Charges[9] = {"0", "600", "0", "600", "0", "0", "0", "0", "0"};
  // Qv 400 and Qh 100 typed: the window writes delta 14 and Q 412.
  d.Cas_Charges[7] = {"0", "400", "100", "412", "0.1", "0", "14", "40", ""};
  d.Option_Calcul_Tarvelo = 1;
  return entree(d);
}

// Depth profile, "Détaillée" listing, a circle near a slope, one case.
inline EntreeCalculComplet calculDetaille() {
  EntreeCalculComplet e = calculProfil();
  DonneesTarvelo& d = e.donnees;
  d.Titre_Tarvelo = "Massif circulaire M3";
  d.Type_Fondation_Tarvelo = kTypeCirculaire;
  d.Cote_Zd_Tarvelo = -0.5;
  d.Profil[3] = {"-3.5", "1200", "14000", 3};
  d.Talus_Tarvelo = 1;
  d.Distance_Talus_Tarvelo = 3;
  d.Pente_Talus_Tarvelo = 20;
  d.Discretisation_Tarvelo = 1;
  d.Type_Impression_Tarvelo = 2;
  d.Cas_Charges[7] = {};
  return e;
}

}  // namespace gelva::tarvelo::essais

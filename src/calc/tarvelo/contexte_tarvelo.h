#pragma once
// The working state of a TARVELO calculation: the module data as the window holds them, the
// once-only message flags, the results left by each step and the messages collected.
#include <optional>
#include <string>
#include <vector>

#include "calc/tarvelo/donnees_tarvelo.h"
#include "calc/tarvelo/messages_tarvelo.h"
#include "calc/tarvelo/modules_tassement.h"
#include "calc/tarvelo/ple_de_par_niveau.h"
#include "translation/listing_language.h"
#include "widgets/input_message.h"

namespace gelva::tarvelo {

inline constexpr int kMaxPointsDiscretises = 500;
inline constexpr int kMaxIncrements = 100;

struct PointDiscretise {
  double cote = 0;
  double pl = 0;
  double em = 0;
  double refSol = 0;  // database index of the soil layer
};

struct PointProfil {
  double cote = 0;
  double pl = 0;
};

// Flags that let a message be shown once: the first three are set by the window's "Valider"
// button, the others cleared by the calculation buttons (see `debutCalcul`).
struct AlertesTarvelo {
  bool Alerte_Profil_Vide = false;
  bool Alerte_Profil_Court = false;
  bool Alerte_Ordre_Cotes = false;
  int Alerte_Profil_Haut = 0;
  int Alerte_De_Grand = 0;
  int Alerte_D_DTU = 0;
  int Ple_Nulle = 0;
};

// What the calculation buttons reset before a calculation.
void debutCalcul(AlertesTarvelo& a);

struct ResultatsTarvelo {
  double Largeur_Reduite_Tarvelo = 0;   // B'
  double Longueur_Reduite_Tarvelo = 0;  // L'
  std::vector<PointDiscretise> Profil_Discretise_Tarvelo;
  bool Profil_Discretise_Complet = true;  // within its capacity, as the checks last built it
  double Ple_Etoile_Tarvelo = 0;  // -9999 when the profile starts too low
  double Encastrement_De_Tarvelo = 0;
  int Methode_Ple_Tarvelo = 0;  // 1 least-squares line, 2 geometric mean
  double Cote_Bas_Zone_Tarvelo = 0;
  double Cote_Bas_Profil_Tarvelo = 0;
  double Valeur_Min_Graphe_Tarvelo = 0;
  float Valeur_Max_Graphe_Tarvelo = 0;
  double Pente_Droite = 0;
  double Ordonnee_Droite = 0;
  std::vector<PointProfil> Profil_Tarvelo;  // retained points, from index 1
  std::string Texte_Methode_Ple;
  std::string Texte_Methode_Ple2;
  std::string Texte_Type_Fondation;
  float Kp_Tarvelo = 0;
  float Rapport_LB_Tarvelo = 0;
  std::string Label14 = "******************************* = ";  // the kp formula shown
  double IDB_Tarvelo = 0;
  double Terme_Angle_Tarvelo = 0;
  double Angle_Talus_Equivalent_Tarvelo = 0;
  double Angle_Cumule_Tarvelo = 0;
  double Q0_Tarvelo = 0;
  double Q_Ref_Tarvelo = 0;
  double Q_ELU_Tarvelo = 0;
  double Q_ELS_Tarvelo = 0;
  float Pas_Increment_Tarvelo = 0;
  double Lambda_C_Tarvelo = 0;
  float Lambda_D_Tarvelo = 0;
  double Tassement_Sc_Tarvelo = 0;
  double Tassement_Sd_Tarvelo = 0;
  int Erreur_Calcul_Tarvelo = 0;
};

struct OptionsTarvelo {
  bool Mode_Validation = false;
  double Unites_Projet = 1000;         // 1000 kN and kPa, 1 MN and MPa
  std::vector<std::string> Noms_Sols;  // soil database names, entry 0 the independent layer
  TextesTarvelo textes;
  // The language of the listing and of the messages about its levels.
  translation::ListingLanguage langue = translation::ListingLanguage::French;
};

struct ContexteTarvelo {
  DonneesTarvelo donnees;
  OptionsTarvelo options;
  AlertesTarvelo alertes;
  ResultatsTarvelo res;
  int Erreur_Saisie = 0;
  int cas = 0;  // the load case messages belong to
  std::vector<MessageTarvelo> messages;
  // Where the first refused value is mended, once a check names its control.
  std::optional<LieuSaisie> lieu;

  // The profile rows as numbers, read from `donnees` at the first use, and the settlement
  // moduli, ple* and De worked out on them; a change of the rows calls `profilModifie`.
  const ProfilNumerique& profil() const;
  void profilModifie() {
    profil_.reset();
    modules_.vide();
    pleDe_.vide();
  }
  mutable std::optional<ProfilNumerique> profil_;
  ModulesParNiveau modules_;
  PleDeParNiveau pleDe_;

  // Collects a message once per case.
  void signale(Icone icone, TitreMessage titre, std::vector<MorceauMessage> morceaux);
  // The place of a refusal, kept when it is the first.
  void situe(LieuSaisie ou) {
    if (!lieu) lieu = std::move(ou);
  }
  const std::string& nomSol(double index) const;
};

}  // namespace gelva::tarvelo

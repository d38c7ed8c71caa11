#pragma once
// TARVELO module data: the shallow footing, its pressuremeter profile and its ten load cases.
#include <array>
#include <string>

namespace gelva::tarvelo {

inline constexpr int kMaxLignesProfil = 50;
inline constexpr int kNbCas = 10;          // slots 0..9; slot s is the case numbered 10 - s
inline constexpr int kNbValeursCas = 9;    // entry mode, Qv, Qh, Q, e, e', delta, MB, ML
inline constexpr int kTypeCirculaire = 3;  // footing kind list index of the circle
inline constexpr int kTypeFilante = 2;     // footing kind list index of the strip (L >= 10 B)

// Columns of a load-case slot.
enum ColonneCas : int {
  kModeSaisie = 0,  // "0" Qv,Qh  "1" Q,delta
  kQv = 1,
  kQh = 2,
  kQ = 3,
  kE = 4,
  kE2 = 5,
  kDelta = 6,
  kMB = 7,
  kML = 8,
};

// Soil classes (`Classe_Sol_Tarvelo`).
enum ClasseSol : int {
  kArgiles = 1,
  kSables = 2,
  kCraies = 3,
  kMarnes = 4,
  kRoches = 5,
};

// One pressuremeter row: the module's three columns of the shared layer table (level, pl*,
// EM) as the texts typed, and the database index of its soil layer.
struct LigneProfil {
  std::string cote;
  std::string pressionLimite;
  std::string module;
  int refSol = 0;
};

using CasCharges = std::array<std::string, kNbValeursCas>;

// The values of the load case being shown or calculated, as numbers.
struct CasCourant {
  double Charge_Qv_Tarvelo = 0;
  double Charge_Qh_Tarvelo = 0;
  double Charge_Q_Tarvelo = 0;
  double Excentrement_e_Tarvelo = 0;
  double Excentrement_e2_Tarvelo = 0;
  double Delta_Tarvelo = 0;
  double Moment_MB_Tarvelo = 0;
  double Moment_ML_Tarvelo = 0;
};

struct DonneesTarvelo {
  std::string Titre_Tarvelo;
  double Largeur_B_Tarvelo = 1;
  double Longueur_L_Tarvelo = 5;
  double Cote_Zd_Tarvelo = 0;
  double Cote_TN_Tarvelo = 0;
  double Cote_TN_Final_Tarvelo = 0;
  double Poids_Volumique_Tarvelo = 0;
  int Type_Fondation_Tarvelo = 0;  // list index: rectangle, square, strip, circle; -1 none
  bool Talus_Tarvelo = false;      // slope option "Oui"
  double Distance_Talus_Tarvelo = 0;
  double Pente_Talus_Tarvelo = 0;
  int Nb_Profil_Tarvelo = 0;
  // Rows 1..50; row 0 is the settlement's working row (the base level).
  std::array<LigneProfil, kMaxLignesProfil + 1> Profil{};
  int Discretisation_Tarvelo = 0;
  double Nb_Increments_Tarvelo = 10;
  int Classe_Sol_Tarvelo = 1;      // kArgiles .. kRoches, 0 none
  int Categorie_Sol_Tarvelo = 1;   // list index within the class, -1 none
  bool Choix_Manuel_Tarvelo = false;
  double Alpha_Tarvelo = 0;
  bool Calcul_DTU_Tarvelo = false;
  int Type_Impression_Tarvelo = 1;  // 1 "Normale", 2 "Détaillée"
  // Slots 0..9 used, slot 10 never.
  std::array<CasCharges, kNbCas + 1> Cas_Charges{};
  int Option_Calcul_Tarvelo = 0;  // 0 at level Zd, 1 down the depth profile; not stored
  CasCourant courant;
  double Distance_Calcul_Tarvelo = 0;  // d' of the slope reduction
};

// The profile rows as numbers, read once from the texts typed (rows 1..n).
struct LigneNumerique {
  double cote = 0;
  double pl = 0;
  double em = 0;
  double refSol = 0;
};
struct ProfilNumerique {
  int n = 0;
  std::array<LigneNumerique, kMaxLignesProfil + 1> lignes{};
};
ProfilNumerique lireProfil(const DonneesTarvelo& d);

// Resets the module: it is then absent from the project (no profile row). The load cases,
// the profile rows and the levels, unit weight, increments, DTU flag and listing kind stay.
void Efface_Tarvelo(DonneesTarvelo& d);

// A new calculation: a module as a program started afresh holds it, the DTU flag and the
// listing kind aside, which the reset keeps and the window shows; the load cases and the
// profile rows of the study left go with it.
void Nouveau_Calcul_Tarvelo(DonneesTarvelo& d);

// The reset, then what a new window proposes and stores when nothing is typed in it: its
// footing (B 1, L 3, Zd -1, ground levels 0, unit weight 20), the first soil category, 10
// increments and the listing kind kept (the normal listing unless the detailed one is kept).
void Fenetre_Neuve_Tarvelo(DonneesTarvelo& d);

inline bool modulePresent(const DonneesTarvelo& d) { return d.Nb_Profil_Tarvelo > 0; }

}  // namespace gelva::tarvelo

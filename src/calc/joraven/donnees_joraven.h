#pragma once
// JORAVEN module data: one pile (of ten), the soil layers it crosses, up to four loadings of
// value couples at its head and the pile-group load files whose couples the solver reads.
// Values typed by the user are kept as their trimmed text; the couples as typed.
#include <array>
#include <string>
#include <vector>

#include "project/pile_count.h"

namespace gelva::joraven {

inline constexpr int kMaxCouches = 50;
inline constexpr int kNbChargements = 4;
inline constexpr int kMaxCouples = 12;   // couples of one loading
inline constexpr int kMaxFichiers = 10;  // pile-group load files

// Couple type of a loading; the block's record kinds are the type + 1.
enum TypeCouples : int { kSansType = 0, kTM = 1, kTw = 2, kMy = 3, kyw = 4 };

// Mode of the reaction coefficient K.
enum ModeK : int { kKDonne = 0, kKCalcule = 1 };

// One layer row: columns 20 to 27 of the shared layer table and the database index.
struct CoucheJoraven {
  std::string Cote_Base_Couche_Joraven;
  std::string Donnee1_Couche_Joraven;
  std::string Donnee2_Couche_Joraven;
  std::string K_Couche_Joraven;
  std::string Em_Couche_Joraven;
  std::string Alpha_Couche_Joraven;
  std::string Donnee3_Couche_Joraven;
  std::string Donnee4_Couche_Joraven;
  int Ref_Sol_Joraven = 0;  // kept by the reset

  bool operator==(const CoucheJoraven&) const = default;
};

// Couple j of a loading: [j][1] the first quantity, [j][2] the second (rows 1..12).
using TableCouples = std::array<std::array<std::string, 3>, kMaxCouples + 1>;

struct DonneesJoraven {
  std::string Titre_Joraven;
  std::string Diametre_Joraven;
  std::string Inclinaison_Joraven;
  std::string Cote_Reference_Joraven;
  int Condition_Pied_Joraven = 0;  // 0 free, 1 pinned, 2 fixed
  int Mode_K_Joraven = kKDonne;
  int Indicateur_Reserve_Joraven = 0;
  int Nb_Couches_Joraven = 0;      // above 0: the module is present in the project
  int Pieu_Courant_Joraven = 1;    // 1..10, the pile these data are
  int Indice_Famille_Joraven = 0;  // 0 = "0", 1..26 = "A".."Z", -1 none

  // Loadings 1..4 (entry 0 unused). A loading's couples count only while its type is not 0.
  std::array<int, kNbChargements + 1> Types_Couples_Joraven{};
  std::array<int, kNbChargements + 1> Nb_Couples_Joraven{};  // kept by the reset
  std::array<TableCouples, kNbChargements + 1> Couples_Joraven{};

  // Full paths of the load files, in the order chosen (at most kMaxFichiers; one file may
  // stand twice).
  std::vector<std::string> Fichiers_Charges_Joraven;

  // The two load options of the window: loads read from the load files ("Fichiers QUENDRA")
  // and loads given as couples. The block holds the files only with the first and the
  // couples only with the second.
  int Avec_Fichiers_Joraven = 0;
  int Avec_Couples_Joraven = 0;
  // 1 when the data hold no load records: neither option is on. Kept by the reset.
  int Sans_Charges_Joraven = 1;

  std::array<CoucheJoraven, kMaxCouches + 1> Couches{};  // rows 1..50

  bool operator==(const DonneesJoraven&) const = default;
};

// Empties the texts, types, couples, files and options and blanks the layer rows 1..50. Kept:
// the current pile, Sans_Charges_Joraven, the couple counts and each row's database index.
void Efface_Joraven(DonneesJoraven& d);

// Whether the options ask for loads: the calculation then runs a second time with them.
inline bool avecCharges(const DonneesJoraven& d) { return d.Avec_Fichiers_Joraven != 0 || d.Avec_Couples_Joraven != 0; }

}  // namespace gelva::joraven

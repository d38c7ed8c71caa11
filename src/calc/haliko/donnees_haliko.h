#pragma once
// HALIKO module data: one pile (of ten) and the soil layers it crosses, the laws that mobilise
// its skin friction and its tip, a soil settlement imposed along the shaft and the calculation
// parameters. Values typed by the user are kept as their trimmed text.
#include <array>
#include <optional>
#include <string>

#include "project/pile_count.h"

namespace gelva::haliko {

inline constexpr int kMaxCouches = 50;
inline constexpr int kMaxPointsCourbe = 10;   // points of one layer's qs(y) curve
inline constexpr int kMaxPointsPointe = 10;   // points of the tip curve
inline constexpr int kMaxTassements = kMaxCouches + 1;
inline constexpr int kMaxSousCouches = 100;   // over all the layers

// Mobilisation law of skin friction and tip load.
enum LoiFrottement : int { kPointParPoint = 0, kPressiometrique = 1 };

// Tip law codes at or below 0; above 0 the tip curve's point count.
enum LoiPointe : int { kPointeSolsFins = -1, kPointeSolsGranulaires = -2, kPointeMonnet = -3 };

// One layer row. Row 0's base level holds the pile-head level (the window copies it there).
struct CoucheHaliko {
  std::string Cote_Base_Haliko;
  std::string Subdivision_Haliko;
  std::string EM_Haliko;
  std::string Qs_Limite_Haliko;
  std::string KFR_Haliko;  // "1" fine soil, "2" granular soil, minus alpha for Monnet's law
  // Kept by the reset: the database index, the pile modulus in the layer and its qs(y) curve,
  // which the window stores one layer at a time.
  int Ref_Sol_Haliko = 0;
  std::string Module_Young_Couche_Haliko;
  std::optional<int> Nb_Points_Courbe_Haliko;  // nothing: never given
  std::array<std::string, kMaxPointsCourbe + 1> Courbe_Y_Haliko{};  // 1..10
  std::array<std::string, kMaxPointsCourbe + 1> Courbe_Qs_Haliko{};

  bool operator==(const CoucheHaliko&) const = default;
};

struct DonneesHaliko {
  std::string Titre_Haliko;
  std::string Cote_Tete_Haliko = "0";
  int Refoulement_Haliko = 0;       // 0 without soil displacement, 1 with
  std::string Module_Young_Haliko;  // empty: the modulus varies by layer
  int Type_Section_Haliko = 0;      // 0 circular (diameter), 1 any shape (area and perimeter)
  std::string Diametre_Haliko;
  std::string Section_Haliko;
  std::string Perimetre_Haliko;
  int Nb_Couches_Haliko = 0;        // above 0: the module is present in the project
  std::string Inclinaison_Haliko;
  int Pieu_Courant_Haliko = 1;      // 1..10, the pile these data are
  int Famille_Haliko = 0;           // 0 = "0", 1..26 = "A".."Z"
  int Loi_Frottement_Haliko = kPointParPoint;
  int Loi_Pointe_Haliko = 0;
  std::string Contrainte_Pointe_Haliko;
  int Avec_Tassement_Impose_Haliko = 0;
  std::string Ponderation_Haliko = "1";
  std::string Critere_Convergence_Haliko = "1.00E-4";
  int Type_Impression_Haliko = 0;   // 0 normal, 1 detailed
  std::string Charge_Service_Haliko;
  std::string NPAS_Haliko = "50";
  std::string YPMIN_Haliko = "1.00E-8";
  std::string YPMAX_Haliko;

  std::array<CoucheHaliko, kMaxCouches + 1> Couches{};                // rows 0..50
  std::array<std::string, kMaxPointsPointe + 1> Y_Pointe_Haliko{};    // 1..10
  std::array<std::string, kMaxPointsPointe + 1> Q_Pointe_Haliko{};
  // 1 at the pile head, r + 1 at the base of layer r.
  std::array<std::string, kMaxTassements + 1> Tassement_Impose_Haliko{};

  bool operator==(const DonneesHaliko&) const = default;
};

// Restores the defaults and blanks the layer rows 1..50. Kept: the section type, the current
// pile, the imposed-settlement flag, the service load, row 0, and each row's database index,
// pile modulus and qs(y) curve (the validation reads back only the curve on screen).
void Efface_Haliko(DonneesHaliko& d);
// A new calculation: the reset, and the layer rows emptied of what the reset keeps for the
// validation (database index, pile modulus, qs(y) curve), which belonged to the layers left.
void Nouveau_Calcul_Haliko(DonneesHaliko& d);

}  // namespace gelva::haliko

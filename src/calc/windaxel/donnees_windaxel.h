#pragma once
// The WINDAXEL module data: one pile or micropile, its layers with their pressuremeter values,
// the calculation settings and the ten calculation cases.
#include <array>
#include <string>

namespace gelva::windaxel {

inline constexpr int kMaxCouchesPieu = 50;
inline constexpr int kNbCasPieu = 10;

// One layer row. The values are kept as the texts typed, converted where a number is needed.
struct CouchePieu {
  std::string Z;   // level of the layer base (m)
  std::string Pl;  // net limit pressure pl*
  std::string Qs;  // unit skin friction
  std::string Kp;  // bearing factor
  int Ref_Sol = 0; // index in the soil-layer database (0: the independent layer)
  bool operator==(const CouchePieu&) const = default;
};

// One calculation case as texts: criterion kind ("0" stress, "1" load, "2" length, "" never
// stored), load combination ("0" for the length, "1".."4" Fascicule 62, "5"/"6" DTU 13.2,
// "" none) and the criterion value exactly as typed.
struct CasPieu {
  std::string Critere;
  std::string Combinaison;
  std::string Valeur;
  bool operator==(const CasPieu&) const = default;
};

struct DonneesWindaxel {
  std::string Titre_Pieu;
  int Forme_Pieu = 0;       // 0 circular (diameter), 1 any shape (perimeter and section)
  int Type_Pieu = 0;        // 0 pile, 1 micropile
  int Pieu_Refoulant = 0;   // 1 soil-displacement pile
  double Diametre_Pieu = 0;
  double Perimetre_Pieu = 0;
  double Section_Pieu = 0;
  double Cote_Tete = 0;
  int Nb_Couches_Pieu = 0;  // above 0: the module is present in the project
  double Nb_Pas = 100;
  int Code_Calcul = 0;      // 0 Fascicule 62, 1 DTU 13.2
  int Discretisation = 0;   // 1: each layer's pl* over the whole layer; 0: interpolated
  // Working criterion: the case last validated (slot 9 after a read).
  int Critere_Arret = 0;
  float Valeur_Critere = 0;
  int Combinaison = 0;
  int Correction_Profile = 0;
  int Profile_Choisi = 0;
  int Sol_Profile = 0;
  double Rho_p = 1;
  double Rho_s = 1;
  // Slot s is captioned case 10 - s: slot 9 is case 1.
  std::array<CasPieu, kNbCasPieu> Cas_Pieu;
  // Row r (1 to 50) at index r - 1; rows beyond Nb_Couches_Pieu are ignored.
  std::array<CouchePieu, kMaxCouchesPieu> Couches;

  bool operator==(const DonneesWindaxel&) const = default;
};

// Resets the module; the design code, the combination, the discretisation, the profile
// choices, the correction coefficients, the cases and the layer rows are kept.
void Efface_Windaxel(DonneesWindaxel& d);
// A new calculation: the reset, and the cases emptied, which belong to the calculation left.
void Nouveau_Calcul_Windaxel(DonneesWindaxel& d);

// Case number shown to the user for a slot, and back.
constexpr int numeroCas(int slot) { return kNbCasPieu - slot; }

// The criterion kind a case holds (0 stress, 1 load, 2 length); -1 for a case never stored.
int critereDuCas(const CasPieu& c);
// A case is calculated when its kind names a criterion and its value box is not empty.
bool casDefini(const CasPieu& c);

// Sets the working criterion from a slot, as validating the case on screen does.
// A combination that does not belong to the design code gives none (0).
// A kind or value that is not a number reads as 0.
void appliqueCas(DonneesWindaxel& d, int slot);

}  // namespace gelva::windaxel

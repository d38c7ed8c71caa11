#pragma once
// CALVORIN module data: the layered soil mass, its rectangular surface loads, the calculation
// points and the consolidation times. Values typed by the user are kept as their text.
#include <array>
#include <string>

namespace gelva::calvorin {

inline constexpr int kMaxCouches = 50;
inline constexpr int kMaxSousCouches = 50;  // over all the layers
inline constexpr int kMaxCharges = 250;
inline constexpr int kMaxPoints = 51;
inline constexpr int kMaxTemps = 20;
inline constexpr int kNbColonnesCouche = 8;  // columns 1..8 of the module's layer table
inline constexpr float kSVTOPDefaut = 1E-4f;

// Columns of a layer row (1..8; 0 unused).
enum ColonneCouche : int {
  kCoteBase = 1,
  kModuleE = 2,
  kPoisson = 3,
  kCs = 4,
  kOCR = 5,
  kCc = 6,
  kPoidsHumide = 7,
  kColonne8 = 8,  // blank, printed last on each oedometric sub-layer line
};

enum TypeCalcul : int { kElastique = 0, kOedometrique = 1 };

// One layer row: its texts by column and the database index of its soil layer.
struct Couche {
  std::array<std::string, kNbColonnesCouche + 1> col{};
  int refSol = 0;
};

using Charge = std::array<std::string, 8>;  // columns 1..7: X, Y, Z, B, L, angle, q
using Point = std::array<std::string, 4>;   // columns 1..3: X, Y, Z

struct DonneesCalvorin {
  std::string Titre_Calvorin;
  int Type_Impression_Calvorin = 0;  // 0 normal, 1 detailed
  int Nb_Couches_Calvorin = 0;
  int Nb_Charges_Calvorin = 0;
  int Nb_Points_Calvorin = 0;
  int Nb_Temps_Calvorin = 0;
  int Type_Calcul_Calvorin = kElastique;
  int Choix_Sortie_Calvorin = 0;
  std::string Cote_TN_Calvorin;
  std::string Niveau_Nappe_Calvorin = "0";
  std::string Poids_Eau_Calvorin = "10";
  float SVTOP_Calvorin = kSVTOPDefaut;
  // Rows 1..50; row 0's base is the natural ground while the solver form is written.
  std::array<Couche, kMaxCouches + 1> Couches{};
  std::array<std::string, kMaxCouches + 1> Nb_Sous_Couches_Calvorin{};
  std::array<Charge, kMaxCharges + 1> Charges_Calvorin{};
  std::array<Point, kMaxPoints + 1> Points_Calvorin{};
  std::array<std::string, kMaxTemps + 1> Temps_Calvorin{};
  // Degree of layer n (0..50) at time j (0..20); layer 0 stands for the top of layer 1.
  std::array<std::array<std::string, kMaxTemps + 1>, kMaxCouches + 1> Degres_Calvorin{};
};

// Restores every field to its default. The layers' database indexes are kept: whatever fills
// the layers sets them.
void Efface_Calvorin(DonneesCalvorin& d);

}  // namespace gelva::calvorin

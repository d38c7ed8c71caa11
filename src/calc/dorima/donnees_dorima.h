#pragma once
// DORIMA module data: negative skin friction on the piles of an elementary mesh, from the soil
// layers, a surface stress Q1 and the stress supplements at the layer bases. Layer values and
// supplements are kept as the texts typed; the other values as numbers.
#include <array>
#include <cstdint>
#include <string>

namespace gelva::dorima {

inline constexpr int kMaxCouches = 50;

// Columns of a layer row, numbered as the layer grid shows them (2..8; 0 and 1 unused).
enum ColonneCouche : int {
  kCoteBase = 2,        // level of the layer base
  kKTanDelta = 3,
  kPoidsVolumique = 4,  // unit weight of the soil
  kDiametre = 5,        // pile diameter within the layer
  kModele1 = 6,         // Cse0 (oedometric) or E (linear elastic); optional
  kModele2 = 7,         // tc or nu; optional
  kModele3 = 8,         // Cce0 (oedometric only); optional
};
inline constexpr int kPremiereValeur = kCoteBase, kDerniereValeur = kModele3;
inline constexpr int kPremiereOptionnelle = kModele1;

enum ModeleSol : int16_t { kOedometrique = 0, kElastiqueLineaire = 1 };
// How Hc is determined: Qmoy = Sigma zero (default), Q = Sigma zero, Q = 0.
enum OptionHc : int { kHcQmoy = 0, kHcSigmaZero = 1, kHcNul = 2 };

struct CoucheDorima {
  std::array<std::string, kDerniereValeur + 1> col{};
  int refSol = 0;  // database layer (0: the independent layer)
  bool operator==(const CoucheDorima&) const = default;
};

struct DonneesDorima {
  std::string Titre_Dorima;
  double Maille_D_Dorima = 0;   // pile spacing d along X (m)
  double Maille_D2_Dorima = 0;  // pile spacing d' along Y (m)
  double Q1_Dorima = 0;         // stress at the top of the profile
  double Cote_Reference_Dorima = 0;
  double Niveau_Nappe_Dorima = 0;
  double Poids_Volumique_Eau_Dorima = 10;
  float Xq_Dorima = 1;          // factor of the non-uniform supplements
  int Nb_Couches_Dorima = 0;    // above 0: the module is present in the project
  int Option_Hc_Dorima = kHcQmoy;
  int16_t Modele_Dorima = kOedometrique;
  // Supplement at the base of layer i (1..50), trimmed; all empty for a uniform supplement.
  // Element 0 stays empty.
  std::array<std::string, kMaxCouches + 1> Supplements_Dorima{};
  // Rows 1..50; row 0 unused.
  std::array<CoucheDorima, kMaxCouches + 1> Couches{};

  bool operator==(const DonneesDorima&) const = default;
};

// Restores the defaults and empties the layers and supplements; the soil model and the
// layers' database references are kept.
void Efface_Dorima(DonneesDorima& d);

// Whether the supplements are uniform (Option3 "Oui"): the first one is empty.
inline bool supplementUniforme(const DonneesDorima& d) { return d.Supplements_Dorima[1].empty(); }

}  // namespace gelva::dorima

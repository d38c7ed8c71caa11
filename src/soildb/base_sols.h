#pragma once
// The project's soil-layer database: up to 50 named layers with twelve characteristics each,
// kept as trimmed texts, and the references of every module layer row into it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gelva::soildb {

inline constexpr int kMaxSols = 50;
inline constexpr int kNbCaract = 12;
// Module numbers 1 to 8 index the first dimension of Ref_Sols.
inline constexpr int kNbModulesRef = 8;

// Name of layer 0 after a new-project reset (the opening takes it from the interface texts).
inline constexpr std::string_view kCoucheIndependante = "Couche indépendante";

// The twelve characteristics, by their index k in Caract_Sols.
enum Characteristic : int {
  kYoungModulus = 1,           // E
  kPoissonRatio = 2,           // nu
  kPressuremeterModulus = 3,   // EM
  kRheologicalCoefficient = 4, // alpha
  kNetLimitPressure = 5,       // pl*
  kCompressibility = 6,        // Cs/(1+e0)
  kVirginCompression = 7,      // Cc/(1+e0)
  kOverconsolidation = 8,      // overconsolidation ratio
  kWetUnitWeight = 9,
  kSkinFriction = 10,          // qs
  kKTanDelta = 11,
  kReactionCoefficient = 12,   // K
};

struct BaseSols {
  BaseSols() { efface(); }

  // Element 0: the independent layer; 1..Nb_Sols: the layers; above: empty.
  std::array<std::string, kMaxSols + 1> Noms_Sols;
  // Caract_Sols[k][i]: characteristic k (1..12) of layer i (1..50); empty text for no value.
  std::array<std::array<std::string, kMaxSols + 1>, kNbCaract + 1> Caract_Sols;
  // Ref_Sols[m][r]: database layer of row r of module m, 0 for the independent layer.
  std::array<std::array<int16_t, kMaxSols + 1>, kNbModulesRef + 1> Ref_Sols{};
  int Nb_Sols = 0;
  int Nb_Sols_Saisis = 0;
  int Sol_Trouve = 0;

  // Erases names, values and references, zeroes the counts and names layer 0.
  void efface(std::string_view nomIndependante = kCoucheIndependante);

  // Index of the layer named `nom` once trimmed (exact, case counts; the last match wins),
  // 0 when none or when the name is empty.
  int coucheNommee(std::string_view nom) const;
  // The same lookup, its result also left in Sol_Trouve.
  int Cherche_Sol(std::string_view nom) { return Sol_Trouve = coucheNommee(nom); }

  // The name of layer k; "" for an index outside the table.
  std::string nomSol(int k) const {
    return k >= 0 && k < static_cast<int>(Noms_Sols.size()) ? Noms_Sols[static_cast<size_t>(k)] : std::string();
  }
};

}  // namespace gelva::soildb

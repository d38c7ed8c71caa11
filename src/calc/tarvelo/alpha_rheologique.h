#pragma once
// The rheological coefficient alpha proposed by soil kind and state, and the pressuremeter rows
// listed with their ratio E/pl* to guide the choice of the state.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/tarvelo/donnees_tarvelo.h"

namespace gelva::tarvelo {

// Soil kinds in the order of their options: "Tourbe" .. "Roche".
enum TypeSolAlpha : int {
  kTourbe = 0,
  kArgile = 1,
  kLimon = 2,
  kSable = 3,
  kSableGravier = 4,
  kRoche = 5,
};
inline constexpr int kNbTypesSolAlpha = 6;
inline constexpr int kNbEtatsAlpha = 4;

struct EtatsAlpha {
  std::array<bool, kNbEtatsAlpha> visibles{};
  std::array<int, kNbEtatsAlpha> textes{};  // interface-text entry of each visible state's caption, else 0
  std::array<double, kNbEtatsAlpha> alphas{};  // 0 for a hidden state
  int etatChoisi = 0;                          // state selected when the kind is chosen
};

EtatsAlpha etatsAlpha(TypeSolAlpha type);

// The soil kind a soil class proposes; none for no class.
std::optional<TypeSolAlpha> typeSolDeClasse(int classe);

// Alpha as the dialog shows it, two decimals.
std::string texteAlpha(double alpha);

// One line per profile row 1..Nb_Profil_Tarvelo: "z=<level> <layer name> E/pl* = <ratio>".
// A row whose pl* is 0 or not a number (or whose EM is not a number) has no ratio.
std::vector<std::string> lignesRapportModule(const DonneesTarvelo& d, const std::vector<std::string>& nomsSols);

}  // namespace gelva::tarvelo

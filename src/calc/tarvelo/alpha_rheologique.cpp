/*
 * Looks up the alpha values proposed for a soil kind in a constant table, and formats
 * pressuremeter rows with their modulus to limit pressure ratio. The functions share no mutable
 * state.
 */
#include "calc/tarvelo/alpha_rheologique.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::tarvelo {
namespace {

struct LigneAlpha {
  std::array<double, kNbEtatsAlpha> alphas;  // 0: hidden
  // A 0 here, not a zero alpha, is what hides a state.
  std::array<int, kNbEtatsAlpha> textes;
  int etatChoisi;
};

// The fractions stay divisions so that 2/3 is the double nearest two thirds.
const std::array<LigneAlpha, kNbTypesSolAlpha> kTableAlpha{{
    {{0, 1.0, 0, 0}, {0, 742, 0, 0}, 1},
    {{1.0, 2.0 / 3.0, 1.0 / 2.0, 0}, {743, 744, 745, 0}, 0},
    {{2.0 / 3.0, 1.0 / 2.0, 1.0 / 2.0, 0}, {746, 747, 748, 0}, 0},
    {{1.0 / 2.0, 1.0 / 3.0, 1.0 / 3.0, 0}, {749, 750, 751, 0}, 0},
    {{1.0 / 3.0, 1.0 / 4.0, 0, 0}, {752, 753, 0, 0}, 0},
    {{2.0 / 3.0, 1.0 / 2.0, 1.0 / 3.0, 2.0 / 3.0}, {754, 755, 756, 757}, 0},
}};

}  // namespace

// The kind indexes the table unchecked, so it must be 0 to 5. For kSableGravier, the
// single-precision step makes the fourth 2/3 differ slightly from the first.
EtatsAlpha etatsAlpha(TypeSolAlpha type) {
  const LigneAlpha& l = kTableAlpha[static_cast<size_t>(type)];
  EtatsAlpha e;
  for (size_t k = 0; k < kNbEtatsAlpha; ++k) {
    e.visibles[k] = l.textes[k] != 0;
    e.textes[k] = l.textes[k];
    e.alphas[k] = l.alphas[k];
  }
  // The fourth state is held in single precision.
  e.alphas[3] = static_cast<float>(e.alphas[3]);
  e.etatChoisi = l.etatChoisi;
  return e;
}

// Peat, silt and sand-gravel have no class leading to them.
std::optional<TypeSolAlpha> typeSolDeClasse(int classe) {
  switch (classe) {
    case kArgiles: return kArgile;
    case kSables: return kSable;
    case kCraies:
    case kMarnes:
    case kRoches: return kRoche;
    default: return std::nullopt;
  }
}

std::string texteAlpha(double alpha) { return Format(alpha, "0.00"); }

std::vector<std::string> lignesRapportModule(const DonneesTarvelo& d, const std::vector<std::string>& nomsSols) {
  std::vector<std::string> lignes;
  const int n = std::clamp(d.Nb_Profil_Tarvelo, 0, kMaxLignesProfil);
  for (int r = 1; r <= n; ++r) {
    const LigneProfil& l = d.Profil[static_cast<size_t>(r)];
    std::string ligne = "z=" + Trim(l.cote) + " ";
    // A reference outside the name list drops only the name; the row is still listed.
    if (l.refSol >= 0 && static_cast<size_t>(l.refSol) < nomsSols.size()) ligne += Trim(nomsSols[static_cast<size_t>(l.refSol)]);
    // Testing for zero protects the division below: a module of 12 over a limit pressure of 1.5
    // gives 8.
    const bool formable = isNumber(l.pressionLimite) && isNumber(l.module) && Val(l.pressionLimite) != 0;
    if (formable) ligne += " E/pl* = " + Format(Val(l.module) / Val(l.pressionLimite), "0.00");
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace gelva::tarvelo

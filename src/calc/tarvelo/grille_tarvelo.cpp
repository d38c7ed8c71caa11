#include "calc/tarvelo/grille_tarvelo.h"

#include "base/number_forms.h"

namespace gelva::tarvelo {

VerificationGrille verifierGrille(const modules::GridTexts& g) {
  VerificationGrille v;
  auto nom = [&g](int r) { return Trim(g.TextMatrix(r, 1)); };
  // Row 0 holds the heading, so the first name counts as following a filled row.
  for (int r = 1; r < g.Rows(); ++r) {
    const bool dessus = r == 1 || !nom(r - 1).empty();
    const bool ici = !nom(r).empty();
    if (dessus && ici) ++v.compte;
    if (!dessus && ici) {
      v.code = kTrouDansLesNoms;
      return v;
    }
  }
  for (int r = 1; r <= v.compte; ++r)
    for (int c = 1; c < g.Cols(); ++c)
      if (Trim(g.TextMatrix(r, c)).empty()) {
        v.code = kCelluleVide;
        return v;
      }
  return v;
}

}  // namespace gelva::tarvelo

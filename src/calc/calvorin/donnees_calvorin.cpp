#include "calc/calvorin/donnees_calvorin.h"

namespace gelva::calvorin {

void Efface_Calvorin(DonneesCalvorin& d) {
  DonneesCalvorin vide;
  for (int i = 0; i <= kMaxCouches; ++i) vide.Couches[i].refSol = d.Couches[i].refSol;
  // Row 0 of the layer table is set by the solver-form writer, not by the reset.
  vide.Couches[0].col = d.Couches[0].col;
  d = std::move(vide);
}

}  // namespace gelva::calvorin

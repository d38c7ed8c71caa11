/*
 * Resets the data by building a default object, copying the kept fields in, then replacing the
 * original.
 */
#include "calc/dorima/donnees_dorima.h"

#include <utility>

namespace gelva::dorima {

void Efface_Dorima(DonneesDorima& d) {
  DonneesDorima vide;
  vide.Modele_Dorima = d.Modele_Dorima;
  for (size_t i = 0; i <= kMaxCouches; ++i) vide.Couches[i].refSol = d.Couches[i].refSol;
  d = std::move(vide);
}

}  // namespace gelva::dorima

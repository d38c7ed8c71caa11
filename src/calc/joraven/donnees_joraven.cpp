/*
 * Resets a JORAVEN record by building a blank one, copying into it what must survive, then moving
 * it over the old one.
 */
#include "calc/joraven/donnees_joraven.h"

#include <utility>

namespace gelva::joraven {

void Efface_Joraven(DonneesJoraven& d) {
  DonneesJoraven vide;
  vide.Pieu_Courant_Joraven = d.Pieu_Courant_Joraven;
  vide.Sans_Charges_Joraven = d.Sans_Charges_Joraven;
  vide.Nb_Couples_Joraven = d.Nb_Couples_Joraven;
  for (size_t r = 1; r <= kMaxCouches; ++r) vide.Couches[r].Ref_Sol_Joraven = d.Couches[r].Ref_Sol_Joraven;
  d = std::move(vide);
}

}  // namespace gelva::joraven

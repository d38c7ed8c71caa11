/*
 * Resets a pile's data by filling a blank structure with the values to keep and moving it over the
 * old one, so a field added to the structure is reset unless it is also copied here.
 */
#include "calc/haliko/donnees_haliko.h"

#include <utility>

namespace gelva::haliko {

void Efface_Haliko(DonneesHaliko& d) {
  DonneesHaliko vide;
  vide.Type_Section_Haliko = d.Type_Section_Haliko;
  vide.Pieu_Courant_Haliko = d.Pieu_Courant_Haliko;
  vide.Avec_Tassement_Impose_Haliko = d.Avec_Tassement_Impose_Haliko;
  vide.Charge_Service_Haliko = d.Charge_Service_Haliko;
  vide.Couches[0] = d.Couches[0];
  for (size_t r = 1; r <= kMaxCouches; ++r) {
    const CoucheHaliko& avant = d.Couches[r];
    CoucheHaliko& c = vide.Couches[r];
    c.Ref_Sol_Haliko = avant.Ref_Sol_Haliko;
    c.Module_Young_Couche_Haliko = avant.Module_Young_Couche_Haliko;
    c.Nb_Points_Courbe_Haliko = avant.Nb_Points_Courbe_Haliko;
    c.Courbe_Y_Haliko = avant.Courbe_Y_Haliko;
    c.Courbe_Qs_Haliko = avant.Courbe_Qs_Haliko;
  }
  d = std::move(vide);
}

void Nouveau_Calcul_Haliko(DonneesHaliko& d) {
  Efface_Haliko(d);
  // Starts at 1 because row 0 holds the pile-head level, which the reset keeps.
  for (size_t r = 1; r <= kMaxCouches; ++r) d.Couches[r] = CoucheHaliko{};
}

}  // namespace gelva::haliko

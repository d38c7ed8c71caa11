/*
 * Resets a block by moving a default-built one over it, once the layer indexes and detached-node
 * texts are carried across.
 */
#include "calc/sartovine/donnees_sartovine.h"

#include <utility>

namespace gelva::sartovine {

void Efface_Sartovine(DonneesSartovine& d) {
  DonneesSartovine vide;
  for (int i = 0; i <= kMaxCouches; ++i) vide.Couches[static_cast<size_t>(i)].refSol = d.Couches[static_cast<size_t>(i)].refSol;
  vide.Noeuds_Decolles_Sartovine = std::move(d.Noeuds_Decolles_Sartovine);
  d = std::move(vide);
}

}  // namespace gelva::sartovine

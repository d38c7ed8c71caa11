/*
 * Resets a QUENDRA record to its default values, sparing one count.
 */
#include "calc/quendra/donnees_quendra.h"

namespace gelva::quendra {

void Efface_Quendra(DonneesQuendra& d) {
  DonneesQuendra vide;
  vide.Nb_Cas_Charges_Quendra = d.Nb_Cas_Charges_Quendra;
  d = std::move(vide);
}

}  // namespace gelva::quendra

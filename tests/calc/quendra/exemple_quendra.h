#pragma once
// Small QUENDRA data for the tests: two piles under one load case, as a validation stores them.
#include "calc/quendra/donnees_quendra.h"

namespace gelva::quendra::essais {

inline DonneesQuendra deuxPieux() {
  DonneesQuendra d;
  d.Titre_Quendra = "Pile de pont";
  d.Cote_Reference_Quendra = "-1.5";
  d.Nb_Pieux_Quendra = 2;
  d.Nb_Cas_Charges_Quendra = 1;
  Pieu& p1 = d.Pieux[1];
  p1 = {"0", "0", "12", "0", "0", 0, "0.5", {"", "10", "20", "30", "40", "50", "60"}, "1", 1,
        {"", "0", "0", "0", "0", "0", "0"}, {"", "0", "0", "0", "0", "0", "0"}};
  Pieu& p2 = d.Pieux[2];
  p2 = {"3", "-1.25", "12", "10", "90", 1, "0.5", {"", "11", "21", "31", "41", "51", "61"}, "1", 3,
        {"", "5", "-2", "0", "0", "150", "0"}, {"", "0", "0", "0", "0", "0", "0"}};
  d.Efforts_Tete_Quendra[1] = {"", "100", "20", "0", "0", "2500", "0"};
  return d;
}

}  // namespace gelva::quendra::essais

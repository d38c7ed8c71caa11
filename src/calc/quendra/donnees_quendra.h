#pragma once
// QUENDRA module data: a cap on a group of piles under external load cases. Values typed by
// the user are kept as their trimmed text; the counts, the connection and the family are
// numbers.
#include <array>
#include <string>

namespace gelva::quendra {

inline constexpr int kMaxPieux = 50;
inline constexpr int kMaxCas = 50;
inline constexpr int kNbColonnesR = 6;  // R1..R6 of a pile

// Six values by column 1..6 (index 0 unused).
using Six = std::array<std::string, 7>;

struct Pieu {
  std::string X, Y, Colonne3, Colonne4, Colonne5;  // Grid1 columns 1..5
  int Liaison = 0;                                  // Grid1 column 6: 0 fixed, 1 pinned
  std::string Mu;                                   // Grid2 column 1
  Six R{};                                          // Grid2 columns 2..7 as R1..R6
  std::string Colonne8;                             // Grid2 column 8
  int Famille = 0;                                  // Grid2 column 9: 0 none, 1..26 "A".."Z"
  Six Efforts_Origine{};                            // Grid3
  Six Deplacements_Origine{};                       // Grid4
  // Mu read in number form (" .5 "): written back so. A Mu typed is its text, as typed.
  bool Mu_Nombre = false;
};

struct DonneesQuendra {
  std::string Titre_Quendra;
  double Reserve_Quendra = 0;  // kept as read; the window stores 0
  int Nb_Pieux_Quendra = 0;
  std::string Cote_Reference_Quendra;
  int Nb_Cas_Charges_Quendra = 0;
  std::array<Pieu, kMaxPieux + 1> Pieux{};             // piles 1..50
  std::array<Six, kMaxCas + 1> Efforts_Tete_Quendra{};  // load cases 1..50 (Grid5)
};

// Empties the record; the load-case count is kept (every validation and read sets it again).
void Efface_Quendra(DonneesQuendra& d);

}  // namespace gelva::quendra

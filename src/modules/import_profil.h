#pragma once
// A pressuremeter test profile read from the user's text file (the count N alone on line 1,
// then one point a line: depth, and two values in the order the Type list names), its preview
// table and the rows it gives a layer grid, WINDAXEL's or TARVELO's.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::windaxel {

// Which value fields 2 and 3 hold: the Type list's entries 0 and 1.
enum class OrdreProfil { EmPuisPl = 0, PlPuisEm = 1 };

struct PointProfil {
  double profondeur = 0;  // below the head of the test, positive downwards
  std::string champ2;     // the values as they stand in the file
  std::string champ3;
};

struct ProfilPressio {
  bool lu = false;              // the file was opened
  bool compteInvalide = false;  // a blank inside the count item
  std::string compte;           // the count item as it stands
  double nombreAnnonce = 0;     // N, the count item's value
  std::vector<PointProfil> points;  // the points read, at most N
  bool fichierCourt = false;    // the file ended before its N points
};

// The count item: line 1 up to its first comma, blanks and tabs around it ignored.
std::string Element_Compte(std::string_view ligne1);
ProfilPressio Lit_Profil_Pressio(std::string_view texte);
ProfilPressio Lit_Profil_Pressio(const std::filesystem::path& chemin);

// A value as the grid should keep it: a number written with a decimal comma ("0,5") gets a
// point, since the module reads its cells with a point; any other text is kept as it is.
std::string Texte_Valeur_Profil(const std::string& champ);

// The preview: rows 0 to n (row 0 and column 4 empty); column 0 field 2 and column 2 field 3
// as numbers, columns 1 and 3 minus the depth. Without points, the empty 2 x 5 table.
charts::DonneesGraphe Table_Apercu_Profil(const ProfilPressio& profil);

// Capacity of the module layer grids (rows 1 to 50).
inline constexpr int kLignesCouchesImport = 50;

struct LigneProfil {
  std::string nom;    // column 1: the independent layer
  std::string cote;   // column 2: Z0 - depth, or - depth
  std::string pl;     // the pl* field
  std::string em;     // the Em field
};

struct TransfertProfil {
  std::vector<LigneProfil> lignes;  // for rows 1, 2 ...
  int pointsIgnores = 0;            // points beyond the grid's rows
};

// The rows the transfer writes; `z0` absent when the level of the head is ignored.
TransfertProfil Prepare_Transfert(const ProfilPressio& profil, OrdreProfil ordre, std::optional<double> z0,
                                  const std::string& nomIndependant, int lignesMax = kLignesCouchesImport);

}  // namespace gelva::windaxel

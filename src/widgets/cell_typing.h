#pragma once
// Typing into a grid cell: the window passes each key and the cell's text in, and writes the
// resulting text back into the cell.
#include <string>

namespace gelva::modules {

// The values a grid and the editor share while the user types.
struct SaisieCellule {
  int Cellule_Editable = 1;         // 1 when the current cell takes typing
  std::string Texte_Avant_Edition;  // text the cell had when it became current; while not
                                    // empty, the next accepted key replaces the cell's text
  std::string Texte_Cellule;        // the cell's text, before and after the key (UTF-8)
  char32_t Touche_Cellule = 0;      // character of the key; 8 for Backspace
  int Saisie_Nom_Base = 0;          // 1 when the key goes to the database grid's name column
};

inline constexpr char32_t kBackspace = 8;

// Applies the key to Texte_Cellule. Number cells take the digits, ".", "-", "E" and "e" where
// the text can still become a number (an exponent only after a digit), and a "," typed becomes
// "."; the database grid's name column (Saisie_Nom_Base 1 and current column 1) takes any
// printable character.
void Edite_Cellule(SaisieCellule& s, int currentColumn);

void removeLastCharacter(std::string& utf8);

}  // namespace gelva::modules

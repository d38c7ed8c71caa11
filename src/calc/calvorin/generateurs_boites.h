#pragma once
// Reading, completing and judging the boxes of a generator window, and the values it lists.
#include <initializer_list>
#include <string>

#include "base/number_forms.h"
#include "calc/calvorin/generateurs.h"

namespace gelva::calvorin::boites {

inline bool vide(const Boites& b, int k) { return Trim(b[static_cast<size_t>(k)]).empty(); }
// The box's number: its leading number, 0 when it holds none.
inline double valeur(const Boites& b, int k) { return Val(b[static_cast<size_t>(k)]); }
inline void siVide(Boites& b, int k, const std::string& texte) {
  if (vide(b, k)) b[static_cast<size_t>(k)] = texte;
}
inline void ecrit(Boites& b, int k, const std::string& texte) { b[static_cast<size_t>(k)] = texte; }

// The generation refused: nothing listed, the grid keeps its rows, `faute` says why.
void refuse(Generation& g, FauteGeneration faute);

// True when each box of `lues`, as completed, is empty (read as 0) or wholly a number within
// what any foundation can have; else the generation is refused, naming the first box at fault.
bool boitesLisibles(Generation& g, std::initializer_list<int> lues);

// True when a value of the row about to be listed (column `colonne`, from 1) is a finite number
// within the limits; else the generation is refused, naming that cell.
bool valeurListable(Generation& g, double v, int colonne);

}  // namespace gelva::calvorin::boites

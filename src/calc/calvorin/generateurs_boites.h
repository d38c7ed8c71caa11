#pragma once
// Reading and completing the boxes of a generator window.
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

}  // namespace gelva::calvorin::boites

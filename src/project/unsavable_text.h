#pragma once
// The texts of a project that its file cannot hold whole: the project file is Windows-1252
// (the solver programs and older copies read it), so a character outside that code page is
// written as "?". The user is told before the save, field by field.
#include <string>
#include <vector>

#include "project/projet.h"

namespace gelva {

struct UnsavableText {
  enum class Field { Numero_Affaire, Titre_Projet, Commentaire1, Commentaire2, Couche };
  Field field;
  int layer = 0;           // the database layer, for Couche
  std::string characters;  // each lost character once (UTF-8)
};

// The title block, then the database's layer names, in that order.
std::vector<UnsavableText> unsavableTexts(const Projet& projet);

}  // namespace gelva

#pragma once
// The TARVELO window's layer grid read as the module sees it: filled rows from row 1, each with
// its layer name, level, pl* and EM.
#include "widgets/grid_texts.h"
#include "widgets/input_message.h"

namespace gelva::tarvelo {

inline constexpr int kLignesGrille = 51;  // heading row and rows 1..50
inline constexpr int kColonnesGrille = 5;
// Columns of a profile row.
enum ColonneGrille : int { kColonneNom = 1, kColonneCote = 2, kColonnePl = 3, kColonneEM = 4 };

enum CodeGrille : int {
  kGrilleOk = 0,
  kTrouDansLesNoms = 1,   // a layer name below an empty row
  kCelluleVide = 2,       // an empty cell, or one that is not a number, in a counted row
  kSansNom = 3,           // a row with values but no layer name
  kValeurHorsLimites = 4, // a value of a counted row beyond any foundation's
};

struct VerificationGrille {
  int code = kGrilleOk;
  int compte = 0;  // rows counted from row 1 (the rows before the fault when there is one)
  int ligne = 0, colonne = 0;  // the faulty cell, when there is one
  MessageSaisie message;       // what to say of the fault
};

// Counts the rows whose layer name is filled and checks that they are consecutive and whole,
// each value wholly a number within the limits of any foundation, and that no row holds
// values without a name.
VerificationGrille verifierGrille(const modules::GridTexts& g);

}  // namespace gelva::tarvelo

#pragma once
// The TARVELO window's layer grid read as the module sees it: filled rows from row 1, each with
// its layer name, level, pl* and EM.
#include "modules/grid_texts.h"

namespace gelva::tarvelo {

inline constexpr int kLignesGrille = 51;  // heading row and rows 1..50
inline constexpr int kColonnesGrille = 5;

enum CodeGrille : int {
  kGrilleOk = 0,
  kTrouDansLesNoms = 1,  // a layer name below an empty row
  kCelluleVide = 2,      // an empty cell in a counted row
};

struct VerificationGrille {
  int code = kGrilleOk;
  int compte = 0;  // rows counted from row 1 (the rows before the fault when there is one)
};

// Counts the rows whose layer name is filled and checks that they are consecutive and whole.
VerificationGrille verifierGrille(const modules::GridTexts& g);

}  // namespace gelva::tarvelo

#pragma once
// The database window's grid as rules on texts: which columns each module filter shows, the
// check of the typed rows, the store into the database and back, and the two completions
// E = EM / alpha and EM = E x alpha.
#include <functional>

#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"

namespace gelva::soildb {

// 51 rows (heading and 50 layers) by 14 columns (row numbers, name, twelve characteristics);
// grid column k + 1 holds characteristic k.
inline constexpr int kLignesGrilleBase = kMaxSols + 1;
inline constexpr int kColonnesGrilleBase = kNbCaract + 2;
inline constexpr int kNbFiltres = 9;  // Filtre_Module 0 (every module) .. 8 (WINDAXEL)

// Whether the module filter shows grid column `col`; columns 0 and 1 are always shown.
bool colonneAffichee(int Filtre_Module, int col);

// Check codes, each with its message.
enum CodeControleBase : int {
  kBaseCorrecte = 0,
  kNomApresLigneVide = 1,    // message 97
  kValeurVide = 2,           // message 98
  kNomsEnDouble = 3,         // message 99
  kPasUnNombre = 4,          // message 179, a value that is not a number, named
  kHorsLimites = 5,          // message 180, a value beyond any foundation's, named
  kLigneHorsCompte = 6,      // message 228, values in a row below the named ones, named
};

struct ControleBase {
  int Erreur_Saisie = kBaseCorrecte;
  int ligne = 0, colonne = 0;  // the faulty value a check found, to be named
  int Nb_Sols_Saisis = 0;  // named rows from row 1 up to the first empty one
};

// Checks the grid: named rows from row 1 on without a gap, every shown value of a named row
// filled and wholly a number within the limits, no value in a row below them, no two names
// alike once trimmed (letter case counts). The heading row is never read.
ControleBase Verifier(const modules::GridTexts& grid, const std::function<bool(int col)>& shown);

// Stores the first `count` rows (trimmed names and values) as the database's layers and
// empties every layer above them. References are left alone.
void stockeGrille(const modules::GridTexts& grid, int count, BaseSols& base);

// Writes the database's 50 layers into rows 1 to 50 (trimmed names and values; empty above
// the count); each row carries the layer it shows (kCleCoucheBase).
void RempliComplet(modules::GridTexts& grid, const BaseSols& base);

// For every row 1..50 whose EM and alpha (columns 4 and 5) are both not zero, E (column 2)
// := EM / alpha in the scientific form; CompEm: EM := E x alpha likewise.
void CompE(modules::GridTexts& grid);
void CompEm(modules::GridTexts& grid);

}  // namespace gelva::soildb

#pragma once
// The DORIMA window's data entry apart from Qt: its fields and options as plain values and its
// two grids as text tables. Filling them from the data, the grid checks, reading them back, the
// soil-model switch and the range checks return codes and messages; the window shows them.
#include <optional>
#include <string>
#include <vector>

#include "calc/dorima/donnees_dorima.h"
#include "widgets/grid_texts.h"
#include "widgets/input_message.h"
#include "widgets/valeur_saisie.h"
#include "soildb/base_sols.h"

namespace gelva::dorima {

// Input-error codes (`Erreur_Saisie`).
enum CodeSaisieDorima : int {
  kSaisieOk = 0,
  kGrilleCouches = 1,          // a named layer row after an empty one, or a layer value missing or wrong
  kGrilleSupplements = 2,      // a supplement after an empty row, or one that is not a number
  kCoteReference = 3,          // reference level not above the base of layer 1
  kBasesNonDecroissantes = 4,
  kPoidsEauNul = 5,            // unit weight of water not above 0
  kMailleNegative = 6,         // d or d' below 0
  kValeurInvalide = 7,         // a field not wholly a number, or beyond the limits
};

inline constexpr int kMessageGrilleCouches = 55;
inline constexpr int kMessageGrilleSupplements = 56;
inline constexpr int kOngletGeneral = 0, kOngletCouches = 1, kOngletSupplements = 2, kOngletCalcul = 3;
inline constexpr int kLignesGrilles = kMaxCouches + 1;
inline constexpr int kColonnesGrille1 = 9, kColonnesGrille2 = 3;

using gelva::MessageSaisie;
using gelva::MorceauSaisie;
using gelva::ResultatSaisie;

// The window's controls outside its grids.
struct EcranDorima {
  std::string Text1;  // title
  std::string Text2;  // d
  std::string Text3;  // d'
  std::string Text4;  // Q1
  std::string Text5;  // reference level
  std::string Text6;  // water level
  std::string Text7;  // unit weight of water
  std::string Text8;  // Xq
  int Hc = kHcQmoy;            // Option1, Option2, Option5; -1 when none is selected
  bool uniforme = true;        // Option3 "Oui" (Option4 "Non" otherwise)
  int modele = kOedometrique;  // Option6, Option7

  bool operator==(const EcranDorima&) const = default;
};

// The layer grid (51 x 9) and the supplement grid (51 x 3).
struct GrillesDorima {
  modules::GridTexts& Grid1;
  modules::GridTexts& Grid2;
};

struct ResultatVerifier {
  int code = kSaisieOk;
  int couches = 0;  // named layer rows
  // The cell at fault when a value is missing, not wholly a number or beyond the limits.
  std::optional<FauteCellule> faute;
};

// Where a grid fault shows: its message and the tab selected (the shared LieuFauteGrille).
LieuFauteGrille lieuFauteGrille(int code);

// Headings of layer-grid columns 6 to 8 for a soil model.
void entetesModele(modules::GridTexts& grid1, int modele);

// Data to the fields, options and grids (headings aside). Rows beyond the layers keep their text.
void affecte(const DonneesDorima& d, const soildb::BaseSols& base, EcranDorima& e, GrillesDorima& g);
// Every data cell of both grids emptied.
void nettoyer(GrillesDorima& g);
// Supplement-grid column 1 shows the base levels of the layers held, and nothing below them.
void niveauxSupplements(const DonneesDorima& d, modules::GridTexts& grid2);

// Named rows of the layer grid from row 1 down; `trou` is set when a named row follows an
// empty one (the count then stops there).
int compteCouches(const modules::GridTexts& grid1, bool& trou);

// The grid checks: no gap among the layer names, every named row with its four values and
// numbers where numbers stand (the model's optional values may be empty); no gap among the
// supplements, which are numbers, unless the supplement is uniform.
ResultatVerifier Verifier(const GrillesDorima& g, const EcranDorima& e);

// The window read back into the data once the grid checks passed: reset, then every field.
// Layer names are looked up in the database (the module's Ref_Sols row kept in step).
void litEcran(DonneesDorima& d, const EcranDorima& e, const GrillesDorima& g, int couches, soildb::BaseSols& base);

// The soil-model option on the layer grid: the model headings and, when the names hold no gap,
// the database's model values of each named row (a value the database lacks keeps the cell's
// text). False on a gap. Nothing is stored: the model, the layer count and the links reach the
// module data at Valider, and Annuler shows the stored data again whole.
bool changeModele(modules::GridTexts& grid1, int modele, const soildb::BaseSols& base);

// Range checks on the stored data; every failure gives its message and the checks go on, so
// the code is that of the last failure.
ResultatSaisie Controles_generaux(const DonneesDorima& d);

}  // namespace gelva::dorima

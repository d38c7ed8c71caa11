#pragma once
// The HALIKO window's data entry, apart from Qt: its controls as plain values and its five
// grids as text tables. Filling them from the data, counting the grids' rows and reading the
// window back return codes and messages; the window shows them.
#include <optional>
#include <string>
#include <vector>

#include "calc/haliko/donnees_haliko.h"
#include "widgets/grid_texts.h"
#include "widgets/input_message.h"
#include "widgets/valeur_saisie.h"
#include "soildb/base_sols.h"

namespace gelva::haliko {

// Input-error codes (`Erreur_Saisie`).
enum CodeSaisieHaliko : int {
  kSaisieOk = 0,
  kGrilleCouches = 1,        // Grid1, the pressuremeter layers
  kGrilleSubdivisions = 2,   // Grid2, the point-law layers
  kGrilleCourbe = 3,         // Grid3, the qs(y) curve shown
  kGrillePointe = 4,         // Grid4, the tip curve
  kGrilleTassements = 5,     // Grid5, or not one settlement per layer plus one
  kTeteSousCouche1 = 6,
  kBasesNonDecroissantes = 7,
  kSubdivisionInvalide = 8,
  kTropDeSubdivisions = 9,
  kEMNegatif = 10,
  kKFRErrone = 11,
  kDimensionNegative = 12,
  kInclinaisonHorsBornes = 13,
  kYPHorsBornes = 14,        // yPMIN not above 0, or yPMAX below yPMIN
  kNPASHorsBornes = 15,
  kValeurInvalide = 16,      // a field not wholly a number, empty where needed, or beyond the limits
  kCourbeIncomplete = 17,    // a stored qs(y) point empty or not a number
};

// Messages of the message table added for the module (after the shared ones).
inline constexpr int kMessageCourbeIncomplete = 194;  // followed by the layer number
// After the imposed settlements' own message: the rows that lack a settlement, and those that
// hold one beyond the base of the last layer, each followed by their numbers.
inline constexpr int kMessageTassementsManquants = 248;
inline constexpr int kMessageTassementsEnTrop = 249;

// Columns of the layer grids: Grid1 under the pressuremeter law, Grid2 under the point law.
enum ColonneGrid1 : int { kNom = 1, kBase = 2, kSubdivision = 3, kEM = 4, kQs = 5, kKFR = 6, kModule1 = 7 };
enum ColonneGrid2 : int { kBase2 = 1, kSubdivision2 = 2, kModule2 = 3 };

// Whether a code names a grid: the window's data then were not read back.
inline bool codeDeGrille(int code) { return code >= kGrilleCouches && code <= kGrilleTassements; }

// The window's controls outside its grids, as shown.
struct EcranHaliko {
  std::string Text1;   // title
  std::string Text2;   // area
  std::string Text3;   // diameter
  std::string Text4;   // perimeter
  std::string Text5;   // Young's modulus of the pile
  std::string Text6;   // weighting of negative friction
  std::string Text7;   // limit tip stress
  std::string Text8;   // pile-head level
  std::string Text9;   // inclination
  std::string Text10;  // service load
  std::string Text11;  // yPMAX
  std::string Text12;  // yPMIN
  std::string Text13;  // NPAS
  std::string Text14;  // convergence criterion
  bool Option1 = true;   // circular section (Option2 otherwise)
  bool Option3 = false;  // point-by-point law (Option4 otherwise)
  bool Option5 = true;   // without soil displacement (Option6 otherwise)
  // Parametric tip law: 1 "Sols fins" (Option7), 2 "Sols granulaires" (Option8), 3 "Monnet"
  // (Option11), 0 none.
  int optionPointe = 1;
  // Listing: 0 none chosen, 1 normal (Option10), 2 detailed (Option9).
  int optionImpression = 1;
  bool Check1 = true;    // "Variable": the pile modulus varies by layer
  bool Check2 = true;    // no imposed settlement
  int Combo1 = 0;        // family
  std::string Label17 = "1";  // the layer whose curve Grid3 shows

  bool operator==(const EcranHaliko&) const = default;
};

// The five grids: pressuremeter layers (51 x 8), point-law layers (51 x 4), the curve shown
// (11 x 3), the tip curve (11 x 3), the imposed settlements (52 x 3).
struct GrillesHaliko {
  modules::GridTexts& Grid1;
  modules::GridTexts& Grid2;
  modules::GridTexts& Grid3;
  modules::GridTexts& Grid4;
  modules::GridTexts& Grid5;
};

// Filled rows counted by the grid check.
struct ComptesHaliko {
  int couches = 0;   // Nb_Lignes_Couches_Haliko
  int grille3 = 0;
  int grille4 = 0;
  int grille5 = 0;
};

struct ResultatVerifier {
  int code = kSaisieOk;
  ComptesHaliko comptes;
  // The cell at fault when a counted row's value is empty, not wholly a number, or beyond the
  // limits; for imposed settlements that are not one per layer plus one, the first row missing
  // or in excess, the message naming them all.
  std::optional<FauteCellule> faute;
};

// Where a grid fault shows: its message and the tab selected (the shared LieuFauteGrille).
LieuFauteGrille lieuFauteGrille(int code);

// The headings of a grid's row 0 from its template lines, and its row numbers.
using modules::ecritEntetes;

// Data to the controls and grids, headings aside. Cells beyond the data keep their text. The
// law shown is the one stored; the pile-head level is copied into row 0 of the layers; the
// curve of layer 1 is shown and Label17 says so.
void affecte(DonneesHaliko& d, const soildb::BaseSols& base, EcranHaliko& e, GrillesHaliko& g);
// Every data cell of the five grids emptied.
void nettoyer(GrillesHaliko& g);

// The grid check: counts the filled rows of each grid in use (key column 1, Grid5's 2) and
// finds gaps and, in the counted rows, values that are empty, not numbers or beyond the
// limits. `loi` is the law in force; `tassements` whether the imposed settlements are read.
ResultatVerifier Verifier(const GrillesHaliko& g, int loi, bool tassements, bool moduleVariable);

// The window read back into the data once the grid check passed: reset, then every control
// and grid, the imposed settlements as Check2 says. The layer names of Grid1 give the database
// references (Ref_Sols of the module kept in step).
void litEcran(DonneesHaliko& d, const EcranHaliko& e, const GrillesHaliko& g, const ComptesHaliko& c,
              soildb::BaseSols& base);

// The levels the rows of Grid5 stand for as the window shows them, validated or not: the pile
// head (Text8) for row 1 and the base of layer r for row r + 1, the layers being the rows of the
// chosen law's grid counted as the grid check counts them (no more than Grid5 holds).
// `lisibles` is false when a layer row stands after an empty one or a level is not a number:
// a value found at a level could then not be told its row.
struct CotesAffichees {
  std::vector<std::string> cotes;
  bool lisibles = true;
};
CotesAffichees cotesAffichees(const EcranHaliko& e, const GrillesHaliko& g);

// The base levels of the pressuremeter layers Grid1 shows, validated or not, its rows counted
// as the grid check counts them. Nothing when a layer row stands after an empty one or a base
// is not a number: a value found at a level could then not be told its row.
std::optional<std::vector<std::string>> basesCouchesAffichees(const modules::GridTexts& grid1);

// "Rafraichissement de Z": column 1 of Grid5 from the levels the window shows (cotesAffichees).
void rafraichitCotes(const EcranHaliko& e, GrillesHaliko& g);

// The number shown in Label17, as a layer row (1..50).
int coucheAffichee(const std::string& label17);

}  // namespace gelva::haliko

#pragma once
// The CALVORIN window's data entry, apart from Qt: the controls it shows as plain values and
// its five grids as text tables. Filling them from the data, reading them back, the grid
// checks and the value checks return codes and messages; the window shows them.
#include <string>
#include <vector>

#include "calc/calvorin/donnees_calvorin.h"
#include "widgets/input_message.h"
#include "widgets/grid_texts.h"
#include "widgets/valeur_saisie.h"
#include "soildb/base_sols.h"

namespace gelva::calvorin {

// Input-error codes (`Erreur_Saisie`).
enum CodeSaisieCalvorin : int {
  kSaisieOk = 0,
  kGrilleCouches = 1,          // a layer row after an empty one, or an empty required cell
  kGrilleCharges = 2,
  kGrilleTemps = 3,            // a time after an empty one
  kGrilleDegres = 4,           // an empty degree of a counted layer at a counted time
  kGrillePoints = 5,
  kTNSousCouche1 = 6,          // natural ground not above the base of layer 1
  kBasesNonDecroissantes = 7,
  kPoissonHorsBornes = 8,      // not strictly between 0 and 0.5
  kTropDeSousCouches = 9,      // more than 50 in all
  kChargeNulle = 10,           // a side of a load not above 0
  kSousCouchesNonEntieres = 11,  // a sub-layer count that is not a whole number from 1
  kValeurInvalide = 12,          // a field not wholly a number, or beyond the limits
  kTempsMasquesGardes = 13,      // times or degrees on the hidden consolidation tab, kept at the user's word
};

// Message telling that a layer's sub-layer count is not a whole number from 1 (followed by
// the layer number).
inline constexpr int kMessageSousCouchesEntieres = 176;

using gelva::MessageSaisie;
using gelva::MorceauSaisie;
using gelva::ResultatSaisie;
using gelva::texteMessage;

// The window's controls outside its grids.
struct EcranCalvorin {
  std::string Text1;  // title
  std::string Text2;  // SVTOP
  std::string Text3;  // natural ground (TN)
  std::string Text4;  // water level
  std::string Text5;  // unit weight of water
  bool Option2 = false;  // detailed print (Option1 otherwise)
  bool Option6 = false;  // oedometric type (Option5 otherwise)
  bool Check1 = false;   // no consolidation
  int Combo1 = 0;        // output choice 0..3

  bool operator==(const EcranCalvorin&) const = default;
};

// The five grids: layers (51 x 10), loads (251 x 8), times (2 x 21), degrees (51 x 21),
// points (52 x 4).
struct GrillesCalvorin {
  modules::GridTexts& Grid1;
  modules::GridTexts& Grid2;
  modules::GridTexts& Grid3;
  modules::GridTexts& Grid4;
  modules::GridTexts& Grid5;
};

// Filled rows of each grid, as the grid check counts them.
struct ComptesCalvorin {
  int couches = 0, charges = 0, temps = 0, points = 0;
};

struct ResultatVerifier {
  int code = kSaisieOk;
  ComptesCalvorin comptes;
  // The cell at fault when a counted row's value is empty, not wholly a number, or beyond the
  // limits (then named by its own message rather than the grid's).
  std::optional<FauteCellule> faute;
};

using gelva::LieuFauteGrille;
// Where a grid fault shows (grids 1..5).
LieuFauteGrille lieuFauteGrille(int code);

// The unit weight of water shown when none is stored: "0.01" in MN and MPa, else "10".
std::string poidsEauParDefaut(bool unitesMN);
// Text with a sign position, as the row numbers and SVTOP show.
std::string texteSigne(double v);
std::string texteSigneSimple(float v);

// Data to the controls and grids (headings aside). Cells beyond the data keep their text.
void affecte(const DonneesCalvorin& d, const soildb::BaseSols& base, bool unitesMN, EcranCalvorin& e,
             GrillesCalvorin& g);
using modules::ecritEntetes;
// Row labels of the degrees grid for layers 1..n ("c 1" ..., with `suffixe` after).
void etiquettesDegres(modules::GridTexts& grid4, int n, const std::string& suffixe);
// Every data cell of the five grids emptied.
void nettoyer(GrillesCalvorin& g);

// Whether the consolidation tab shows: the oedometric type without "no consolidation". Only
// then does Valider read times and degrees.
bool ongletDatesVisible(const EcranCalvorin& e);
// Whether the times or degrees grid holds a text that Valider would leave out, the
// consolidation tab being hidden: work the user typed or read, lost unless asked about.
bool tempsMasques(const GrillesCalvorin& g, const EcranCalvorin& e);
// Every data cell of the times and degrees grids emptied.
void videTemps(GrillesCalvorin& g);

// The grid check: counts the filled rows and finds gaps and empty required cells, reading the
// calculation type and the consolidation box as shown. Also labels the degree rows of the
// counted layers.
ResultatVerifier Verifier(GrillesCalvorin& g, const EcranCalvorin& e);

// The window read back into the data, once the grid check passed: reset, then every field.
// Layer names are looked up in the database (Ref_Sols of the module kept in step). Empty
// sub-layer counts become "1", an empty TN or water level "0", an empty unit weight of water
// the default shown, so nothing shifts when the block is read back.
void litEcran(DonneesCalvorin& d, const EcranCalvorin& e, const GrillesCalvorin& g, const ComptesCalvorin& c,
              soildb::BaseSols& base, bool unitesMN);

// The output choice corrected for the validated data: back to 0 with message 112 below three
// points, then from 3 to 1 with message 113 for the elastic type.
int corrigeSortie(int index, const DonneesCalvorin& d, std::vector<MessageSaisie>& messages);

// Value checks on the stored data; every failure gives its message and the checks go on, so
// the code is that of the last failure. `combo1` is the output list's index, corrected in
// place (the code is not changed by a correction).
ResultatSaisie Controles_generaux(const DonneesCalvorin& d, int& combo1);

}  // namespace gelva::calvorin

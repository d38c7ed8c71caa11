#pragma once
// The JORAVEN window's data entry, apart from Qt: its controls as plain values and its five
// grids as text tables. Filling them from the data, counting the grids' rows, reading the
// window back and the range checks return codes and messages; the window shows them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/joraven/donnees_joraven.h"
#include "widgets/grid_texts.h"
#include "widgets/input_message.h"
#include "widgets/valeur_saisie.h"
#include "soildb/base_sols.h"

namespace gelva::joraven {

// Input-error codes (`Erreur_Saisie`): the grid checks give the grid's number, the range
// checks their own codes; the two overlap and callers test the code against 0 only.
enum CodeGrilleJoraven : int { kSaisieOk = 0, kGrilleCouches = 1, kGrilleChargement1 = 2, kGrilleChargement4 = 5 };
enum CodeControleJoraven : int {
  kCoteReference = 3,         // the reference level not above the first base
  kBasesNonDecroissantes = 4,
  kDonnee1NonPositive = 5,
  kDonnee2Negative = 6,
  kKNegatif = 7,
  kEmNegatif = 8,
  kAlphaNegatif = 9,
  kDonnees34Vides = 10,
  kSommeDonnee1 = 11,
  kInclinaisonHorsBornes = 12,
  kDiametreNegatif = 14,
  kValeurInvalide = 15,       // a field not wholly a number, empty where needed, or beyond the limits
  kChargesVides = 16,         // a load option ticked with nothing to load
};

// The data tabs of the window.
enum OngletJoraven : int {
  kOngletPieu = 0,
  kOngletCouches = 1,
  kOngletFichiers = 2,      // shown with "Fichiers QUENDRA"
  kOngletChargements12 = 3, // shown with the couples option, as tab 4
  kOngletChargements34 = 4,
  kOngletCalcul = 5,
};
inline constexpr int kNbOnglets = 6;

// Columns of the layer grid.
enum ColonneGrid1 : int {
  kNom = 1, kBase = 2, kDonnee1 = 3, kDonnee2 = 4, kK = 5, kEm = 6, kAlpha = 7, kDonnee3 = 8, kDonnee4 = 9
};
inline constexpr int kColonnesGrid1 = 10;

// The window's controls outside its grids, as shown.
struct EcranJoraven {
  std::string Text9;   // title
  std::string Text10;  // reference level
  std::string Text1;   // diameter
  std::string Text2;   // inclination
  int Combo1 = 0;      // family index, -1 none chosen
  int conditionPied = 0;  // "Libre", "Articulé", "Encastré": 0, 1, 2; -1 none on
  int modeK = kKDonne;    // "Donné." 0, "Calculé ..." 1; -1 none on
  bool Check2 = false;    // "Fichiers QUENDRA"
  bool Check3 = false;    // couples
  std::array<int, kNbChargements + 1> types{0, kTM, kTw, kMy, kyw};  // option on, per loading
  std::vector<std::string> List1;  // load files, full paths
  std::vector<std::string> nomsFichiers;  // their names, as List2 shows them after its fixed entry

  bool operator==(const EcranJoraven&) const = default;
};

// The five grids: layers (51 x 10) and loadings 1 to 4 (13 x 3 each), numbered 1 to 5.
struct GrillesJoraven {
  std::array<modules::GridTexts*, 6> grilles{};
  modules::GridTexts& operator[](int n) const { return *grilles[static_cast<size_t>(n)]; }
};

struct ComptesJoraven {
  int couches = 0;
  std::array<int, kNbChargements + 1> couples{};
};

struct ResultatVerifier {
  int code = kSaisieOk;
  ComptesJoraven comptes;
  // The cell at fault when a counted row's value is empty, not wholly a number or beyond the
  // limits.
  std::optional<FauteCellule> faute;
};

// The message, tab and grid of a grid fault (code 1 to 5).
MessageSaisie messageGrille(int code);
int ongletGrille(int code);

// Headings a couple type gives to columns 1 and 2 of its loading grid.
struct EntetesCouples {
  const char* colonne1;
  const char* colonne2;
};
EntetesCouples entetesCouples(int type);

// Widths of the layer grid's columns 0..9 in twips for a K mode: 1 hides a column.
std::array<int, kColonnesGrid1> largeursGrid1(int modeK);

// The tab "Suivant" (sens +1) or "Précédent" (-1) leads to from `onglet`, passing over hidden
// tabs; -1 for the first tab's missing "Précédent".
int ongletVoisin(int onglet, int sens, const std::array<bool, kNbOnglets>& visibles);

// A load file's name without its folder.
std::string nomFichier(const std::string& chemin);

// Data to the controls and grids, headings aside: the texts, the family, the foot condition and
// K mode when they name an option, the options' boxes, the layer rows, both file lists rebuilt
// from the data, and the twelve rows of every loading that has a type (emptied otherwise, its
// option left as it is).
void affecte(const DonneesJoraven& d, const soildb::BaseSols& base, EcranJoraven& e, GrillesJoraven& g);
// Every data cell of the five grids emptied.
void nettoyer(GrillesJoraven& g);

// The grid check: counts the filled rows of each grid by its column 1, finds gaps and, in the
// counted rows, values that are empty, not numbers or beyond the limits. `modeK` tells which
// of the K and Em, Alpha columns the layers need.
ResultatVerifier Verifier(const GrillesJoraven& g, int modeK);

// The window read back into the data once the grid check passed: reset, then every control and
// grid. The layer names give the database references (Ref_Sols of the module kept in step).
void litEcran(DonneesJoraven& d, const EcranJoraven& e, const GrillesJoraven& g, const ComptesJoraven& c,
              soildb::BaseSols& base);

// The range checks of the stored data, all of them in order; the code is the last failure's.
ResultatSaisie Controles_generaux(const DonneesJoraven& d);

}  // namespace gelva::joraven

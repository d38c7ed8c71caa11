#pragma once
// The QUENDRA window's data entry, apart from Qt: its two fields as plain values and its five
// grids as text tables. Filling them from the data, reading them back, the grid checks and
// the value checks return codes and messages; the window shows them.
#include <optional>
#include <string>
#include <vector>

#include "calc/quendra/donnees_quendra.h"
#include "widgets/grid_texts.h"
#include "widgets/input_message.h"
#include "widgets/valeur_saisie.h"

namespace gelva::quendra {

// Input-error codes (`Erreur_Saisie`).
enum CodeSaisieQuendra : int {
  kSaisieOk = 0,
  kGrillePieux = 1,        // Grid1: a pile after an empty row, or an empty or faulty cell
  kGrilleProprietes = 2,   // Grid2
  kGrilleCharges = 5,      // Grid5
  kMuNegatif = 6,
  kRNegatif = 7,
  kColonne3Negative = 8,
  kLiaisonInvalide = 9,    // neither 0 nor 1
  kColonne8Negative = 10,
  kFamilleInvalide = 11,
  kCoteInvalide = 12,      // the reference level not wholly a number, or beyond the limits
};

inline constexpr int kNbGrilles = 5;
inline constexpr int kLignesGrille = kMaxPieux + 1;  // heading row and 50 data rows
inline constexpr int kColonneLiaison = 6;           // Grid1
inline constexpr int kColonneFamille = 9;           // Grid2
inline constexpr int kColonnesGrille[kNbGrilles + 1] = {0, 7, 10, 7, 7, 7};

struct EcranQuendra {
  std::string Text1;  // title
  std::string Text2;  // reference level

  bool operator==(const EcranQuendra&) const = default;
};

struct GrillesQuendra {
  modules::GridTexts& Grid1;
  modules::GridTexts& Grid2;
  modules::GridTexts& Grid3;
  modules::GridTexts& Grid4;
  modules::GridTexts& Grid5;
  modules::GridTexts& grille(int n) const;  // 1..5
};

struct ComptesQuendra {
  int pieux = 0, cas = 0;
};

struct ResultatVerifier {
  int code = kSaisieOk;
  ComptesQuendra comptes;
  // The cell at fault when a counted row's value is empty, not wholly a number, or beyond the
  // limits.
  std::optional<FauteCellule> faute;
};

// A grid fault shows message 39 + code, selects tab `code` and focuses grid `code`.
inline int messageFauteGrille(int code) { return 39 + code; }

// "0" for no family, else its letter ("A" for 1); a number beyond the letters shows as a number.
std::string lettreFamille(int famille);
// The family a typed text gives: its first character "A".."Z" as 1..26, anything else 0.
int familleSaisie(const std::string& texte);
// Whether a family text, trimmed, is one the family chooser offers: "0" or a capital letter.
// Any other would be stored as family 0 without a word.
bool familleValide(const std::string& texte);
// Message refusing any other family, followed by the cell's name.
inline constexpr int kMessageFamilleInvalide = 231;
MessageSaisie messageFamilleInvalide(const std::string& nomCellule);
// The highest family of Grid2's column 9 in rows 1..ligne - 1 (0 when none).
int familleMax(const modules::GridTexts& grid2, int ligne);
// What the family chooser offers: "0", then "A" up to the letter after `familleMax` ("Z" at
// most).
std::vector<std::string> famillesProposees(int familleMax);

// The headings of a grid's row 0 from its template lines, and its row numbers.
void ecritEntetes(modules::GridTexts& grid, const std::vector<std::string>& entetes);
// Data to the fields and grids (headings aside). Cells beyond the data keep their text.
void affecte(const DonneesQuendra& d, EcranQuendra& e, GrillesQuendra& g);
// Every data cell of the five grids emptied.
void nettoyer(GrillesQuendra& g);

// The grid check: counts the piles and the load cases, finds gaps, empty or faulty cells and
// families, values in rows under the piles or the load cases, and completes Grid3 and Grid4
// with "0". Grid2 may hold empty cells while the automatic assistant runs (`assistantAuto`).
ResultatVerifier Verifier(GrillesQuendra& g, bool assistantAuto);

// The window read back into the data, once the grid check passed: reset, then every field.
void litEcran(DonneesQuendra& d, const EcranQuendra& e, const GrillesQuendra& g, const ComptesQuendra& c);

// Value checks on the stored data; every failure gives its message and the checks go on, so
// the code is that of the last failure.
ResultatSaisie Controles_generaux(const DonneesQuendra& d);

}  // namespace gelva::quendra

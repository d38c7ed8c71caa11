#pragma once
// A value typed in a number field or a number cell as the entry checks take it: a number only
// when its whole trimmed text is one, finite, and within what any foundation's data can be.
// Read any other way ("1,5" as its leading 1, "1e300" as a size), it would be calculated
// without a word.
#include <optional>
#include <string>
#include <string_view>

#include "widgets/grid_texts.h"
#include "widgets/input_message.h"

namespace gelva {

// No level, size, load, pressure or modulus of a foundation comes near it, whatever the unit;
// values beyond it would only overflow the columns of the listings.
inline constexpr double kPlusGrandeValeurSaisie = 1e9;

enum class DefautValeur { Aucun, Vide, PasUnNombre, HorsLimites };

DefautValeur defautValeur(std::string_view texte);
// The value of a text without fault.
std::optional<double> valeurSaisie(std::string_view texte);

// Messages naming a field or a cell: "not a number : <name>", "beyond the limits : <name>".
inline constexpr int kMessagePasUnNombre = 179;
inline constexpr int kMessageHorsLimites = 180;

// The message of a faulty value: for an empty one `propre`, the message the value has in its
// window's checks (when it has one); for a text that is not a number or a value beyond the
// limits, the shared message followed by `nom`. Nothing for a sound value.
std::optional<MessageSaisie> messageValeur(DefautValeur defaut, const MessageSaisie& propre, const std::string& nom);

// Columns (or rows) `premiere` to `derniere`, as the checks take them.
std::vector<int> colonnes(int premiere, int derniere);

// The message of a faulty cell named `nom` (its row and column): for an empty one the grid's own
// message followed by the name, for any other fault the shared message naming it.
MessageSaisie messageCellule(DefautValeur defaut, const MessageSaisie& messageGrille, const std::string& nom);

// The first faulty number cell of rows 1..`lignes` and the given columns of a grid, row by row:
// its message is the grid's own (`messageGrille`) for an empty cell, and the shared one for a
// text that is not a number or a value beyond the limits, each followed by the row and the
// column heading.
struct FauteCellule {
  int ligne = 0, colonne = 0;
  DefautValeur defaut = DefautValeur::Aucun;
  MessageSaisie message;
  // A fault of the record as a whole (values that the count leaves out, a number naming what
  // the data do not have), in a row or in a column of a grid whose records are columns: the
  // window names the grid, as the user sees it, and the record, after the message.
  enum class HorsCompte { Non, Ligne, Colonne } horsCompte = HorsCompte::Non;
};
std::optional<FauteCellule> premiereFauteCellule(const modules::GridTexts& grille, int lignes,
                                                 const std::vector<int>& colonnes, const MessageSaisie& messageGrille);

// Values in a record the count leaves out, which no one would ever see stored: message 228, then
// the grid's name and 229 (row) or 230 (column) with the record's number.
inline constexpr int kMessageHorsCompte = 228;
inline constexpr int kMessageHorsCompteLigne = 229;
inline constexpr int kMessageHorsCompteColonne = 230;

// The first row after the `comptees` counted ones holding text in one of `colonnes`: the fault
// names that row, its cell the first holding text; but in a grid whose rows are counted by
// their own cell `colonneComptee` (a layer's name), that cell when it is empty, where the row is
// completed.
std::optional<FauteCellule> premiereLigneHorsCompte(const modules::GridTexts& grille, int comptees,
                                                    const std::vector<int>& colonnes, int colonneComptee = 0);
// The same in a grid whose records are columns: the first column after the counted ones holding
// text in one of `lignes`.
std::optional<FauteCellule> premiereColonneHorsCompte(const modules::GridTexts& grille, int comptees,
                                                      const std::vector<int>& lignes, int ligneComptee = 0);

}  // namespace gelva

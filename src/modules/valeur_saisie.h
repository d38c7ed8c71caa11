#pragma once
// A value typed in a number field or a number cell as the entry checks take it: a number only
// when its whole trimmed text is one, finite, and within what any foundation's data can be.
// Read any other way ("1,5" as its leading 1, "1e300" as a size), it would be calculated
// without a word.
#include <optional>
#include <string>
#include <string_view>

#include "modules/grid_texts.h"
#include "modules/input_message.h"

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

// The first faulty number cell of rows 1..`lignes` and the given columns of a grid, row by row:
// its message is the grid's own (`messageGrille`) for an empty cell, and the shared one naming
// the row and the column heading for a text that is not a number or a value beyond the limits.
struct FauteCellule {
  int ligne = 0, colonne = 0;
  DefautValeur defaut = DefautValeur::Aucun;
  MessageSaisie message;
};
std::optional<FauteCellule> premiereFauteCellule(const modules::GridTexts& grille, int lignes,
                                                 const std::vector<int>& colonnes, const MessageSaisie& messageGrille);

}  // namespace gelva

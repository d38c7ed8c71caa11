#pragma once
// Where a module window sends the user after its grid checks refused an entry.
#include <optional>

#include "modules/valeur_saisie.h"

class QTableWidget;

namespace gelva {

// Puts `grid`'s current cell on the faulty one when the checks found one.
void placeOnFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute);

// Focuses `grid`, its current cell on the faulty one when the checks found one: the next key
// typed goes there and starts the cell anew.
void focusFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute);

}  // namespace gelva

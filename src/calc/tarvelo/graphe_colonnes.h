#pragma once
// One result chart from two columns of the result table the results window shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::tarvelo {

// The number a result cell holds: its leading number (blanks skipped, optional sign,
// exponent allowed), nothing for an empty cell or "******".
std::optional<double> nombreCellule(std::string_view texte);

// The chart table of the data rows (grid rows 1..): one table row per data row, the value of
// column `horizontale` in table column 0, that of `verticale` in column 1, column 2 empty.
// A row lacking either number gives no point (its cells stay empty); every row is taken.
charts::DonneesGraphe Graphe_Colonnes_Grille(const std::vector<std::vector<std::string>>& lignes,
                                             size_t verticale, size_t horizontale);

}  // namespace gelva::tarvelo

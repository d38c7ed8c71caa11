/*
 * Builds a number table from rows of optional cells, hands a row back in that form, and compares
 * tables.
 */
#include "charts/table_nombres.h"

#include <algorithm>

namespace gelva::charts {

// Measures the widest row first, because the block is allocated once at its full size. Cells that
// a shorter row lacks keep their initial NaN.
TableNombres::TableNombres(std::initializer_list<std::vector<std::optional<double>>> lignes) {
  size_t colonnes = 0;
  for (const auto& l : lignes) colonnes = std::max(colonnes, l.size());
  *this = TableNombres(lignes.size(), colonnes);
  size_t r = 0;
  for (const auto& l : lignes) {
    for (size_t c = 0; c < l.size(); ++c)
      if (l[c]) set(r, c, *l[c]);
    ++r;
  }
}

std::vector<std::optional<double>> TableNombres::operator[](size_t ligne) const {
  std::vector<std::optional<double>> cellules(colonnes_);
  for (size_t c = 0; c < colonnes_; ++c) cellules[c] = at(ligne, c);
  return cellules;
}

bool TableNombres::operator==(const TableNombres& autre) const {
  if (lignes_ != autre.lignes_ || colonnes_ != autre.colonnes_) return false;
  for (size_t i = 0; i < valeurs_.size(); ++i) {
    const double a = valeurs_[i], b = autre.valeurs_[i];
    // NaN differs even from itself, so emptiness is compared before the values.
    if (std::isnan(a) != std::isnan(b) || (!std::isnan(a) && a != b)) return false;
  }
  return true;
}

}  // namespace gelva::charts

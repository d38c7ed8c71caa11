#pragma once
// TableNombres: a chart's data table that holds numbers only, in one block: row r, column c
// at r * colonnes + c, NaN where a cell is empty. The results' curves are such tables; a chart
// takes one as it is, where a table of general cells costs a vector per row and a variant per
// cell.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace gelva::charts {

class TableNombres {
 public:
  static constexpr double kVide = std::numeric_limits<double>::quiet_NaN();

  TableNombres() = default;
  TableNombres(size_t lignes, size_t colonnes) : lignes_(lignes), colonnes_(colonnes), valeurs_(lignes * colonnes, kVide) {}
  // Rows of cells, each padded to the widest.
  TableNombres(std::initializer_list<std::vector<std::optional<double>>> lignes);

  size_t lignes() const { return lignes_; }
  size_t colonnes() const { return colonnes_; }
  // Rows, as a vector of rows counts them.
  size_t size() const { return lignes_; }
  bool empty() const { return lignes_ == 0; }

  // A cell; nothing when empty, or out of the table.
  std::optional<double> at(size_t ligne, size_t colonne) const {
    if (ligne >= lignes_ || colonne >= colonnes_) return std::nullopt;
    const double v = valeurs_[ligne * colonnes_ + colonne];
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
  }
  // A NaN empties the cell.
  void set(size_t ligne, size_t colonne, double v) { valeurs_[ligne * colonnes_ + colonne] = v; }
  // Row r as its cells.
  std::vector<std::optional<double>> operator[](size_t ligne) const;
  // The cells row by row.
  const std::vector<double>& valeurs() const { return valeurs_; }

  // Same shape and same cells, empty cells alike.
  bool operator==(const TableNombres& autre) const;

 private:
  size_t lignes_ = 0, colonnes_ = 0;
  std::vector<double> valeurs_;
};

}  // namespace gelva::charts

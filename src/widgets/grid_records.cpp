/*
 * Counts a grid's records by giving compteRemplies the key cells down column 1 or along row 1;
 * that same call sets the gap flag.
 */
#include "widgets/grid_records.h"

#include "widgets/filled_rows.h"

namespace gelva::modules {

CompteEnregistrements compteEnregistrements(const GridTexts& grid, SensEnregistrements sens) {
  const bool lignes = sens == SensEnregistrements::Lignes;
  const int n = lignes ? grid.Rows() : grid.Cols();
  CompteEnregistrements c;
  c.nombre = compteRemplies(
      n, [&](int k) { return lignes ? grid.TextMatrix(k, 1) : grid.TextMatrix(1, k); }, c.trou);
  return c;
}

}  // namespace gelva::modules

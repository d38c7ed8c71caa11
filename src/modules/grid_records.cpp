/*
 * Counts records from index 1 by their first cell, up to a gap: filled, filled, blank, filled
 * gives nombre 2 and trou true.
 */
#include "modules/grid_records.h"

#include "base/number_forms.h"

namespace gelva::modules {

CompteEnregistrements compteEnregistrements(const GridTexts& grid, SensEnregistrements sens) {
  const bool lignes = sens == SensEnregistrements::Lignes;
  const int n = lignes ? grid.Rows() : grid.Cols();
  CompteEnregistrements c;
  bool videVu = false;
  for (int k = 1; k < n; ++k) {
    const bool vide = Trim(lignes ? grid.TextMatrix(k, 1) : grid.TextMatrix(1, k)).empty();
    if (vide) {
      // Not yet a gap: trailing blanks merely end the records.
      videVu = true;
    } else if (videVu) {
      c.trou = true;
      return c;
    } else {
      ++c.nombre;
    }
  }
  return c;
}

}  // namespace gelva::modules

#pragma once
// The two mobilisation laws show the same layers in two grids: Grid1 under the pressuremeter
// law (name, level, sub-layers, EM, qs, KFR, modulus), Grid2 under the point-by-point law
// (level, sub-layers, modulus, and the qs(y) curve its row carries). The grid of the law shown
// holds the layers; what only the other law's grid shows rides on each row beside its texts, so
// that it moves with the row and comes back when that law is chosen again.
#include <string>

#include "calc/haliko/saisie_haliko.h"
#include "soildb/base_sols.h"
#include "widgets/grid_texts.h"

namespace gelva::haliko {

// The database link and name row `row` of Grid2 brought from Grid1: its layer's reference as
// the validation reads a name (soildb::referenceLue), 0 when it carries none.
int referencePortee(const modules::GridTexts& grid2, int row, soildb::BaseSols& base);

// The law chosen on screen: the layers of the grid of the law left, whole, go into the grid of
// `loi`, which then holds them alone; the grid left is emptied. What a layer never had under
// the other law (an EM, a curve) stays empty: the validation asks for the values it needs. A
// layer row without a name comes into Grid1 as the independent layer, as a layer without a
// database link is shown. Into Grid2, Grid3 shows the curve of the row the browser last showed and
// `label17` names it; out of it, Grid3's points are kept by their row first.
void basculeLoi(GrillesHaliko& g, int loi, const soildb::BaseSols& base, std::string& label17);

}  // namespace gelva::haliko

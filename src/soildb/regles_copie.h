#pragma once
// Which column of a module's layer grid carries which database characteristic, and the
// writes that follow those rules: the layer chooser's, and the database window's push of its
// layers into the open module grids. Values cross as trimmed text, never converted.
#include <vector>

#include "widgets/grid_texts.h"
#include "soildb/base_sols.h"

namespace gelva::soildb {

// Module numbers with soil layers (QUENDRA, 5, has none).
enum ModuleCouches : int {
  kCalvorin = 1,
  kDorima = 2,
  kHaliko = 3,
  kJoraven = 4,
  kSartovine = 6,
  kTarvelo = 7,
  kWindaxel = 8,
};

bool aDesCouches(int module);

struct RegleCopie {
  int colonne;           // column of the module's layer grid
  int caracteristique;   // 1..12
};

// The option that picks a module's rules: DORIMA's soil model (Modele_Dorima: 0 oedometric,
// 1 linear elastic), CALVORIN's calculation type (Type_Calcul_Calvorin: 1 with the oedometric
// calculation) and JORAVEN's K mode (Mode_K_Joraven: 0 K given, 1 K from EM and alpha). The
// copies depend only on DORIMA's; the comparisons of the coherence check on all three.
std::vector<RegleCopie> reglesCopie(int module, int option);
std::vector<RegleCopie> pairesComparees(int module, int option);

// The chooser's "Valider": names the calling cell (row, col) after list item `item` (0 the
// independent layer) and, for a database layer, copies its values into the row; CALVORIN's
// column 9 becomes "1" when empty, JORAVEN's "0" when empty. Modules without layers get nothing.
void Valide_Choix_Couche(modules::GridTexts& grid, int module, int option, int row, int col, int item,
                         const BaseSols& base);

// The database window's push into one module grid as it stands, once its store replaced the
// database `avant` by `base`: each named row takes the name of the layer its link (lienPorte,
// which moved with the row) refers to, when it differs once trimmed, and, in each column the
// copy rules fill, that layer's value where the cell held the value of the layer the row named
// in `avant` (liensAvant[row], as liensAffiches reads them): a value of the row's own (typed in
// the module window and not validated, or read beside another database) stays as it is, for
// the module's validation to ask about. A row linked to no layer is named the independent
// layer, its values kept, unless it named no layer of `avant` and shows the name of a layer of
// `base` (a name pasted there before the store brought that layer): it is then linked to that
// layer, its name and values kept for the module's validation to compare. A row still linked
// to a layer the database does not hold is left as it is. TARVELO is not served.
void metAJourModule(modules::GridTexts& grid, int module, int option, const BaseSols& base, const BaseSols& avant,
                    const std::vector<int>& liensAvant);

}  // namespace gelva::soildb

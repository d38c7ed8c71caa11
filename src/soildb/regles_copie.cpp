/*
 * Two constant tables tie module grid columns to database characteristics, one for writing and one
 * for comparing, and a single filter picks from either the rules that fit a module and its option.
 * The chooser's path names one row, links it and copies the layer's values over whatever the cells
 * held. The push walks a whole open grid after the database was replaced and overwrites only cells
 * that still hold the old layer's value. Both writers read the copy table; the comparison table is
 * separate and has to be changed alongside it.
 */
#include "soildb/regles_copie.h"

#include <algorithm>

#include "base/number_forms.h"
#include "soildb/layer_references.h"

namespace gelva::soildb {

namespace {

// Must stay outside the option values the tables use (0 and 1), or a rule bound to that option
// would apply to all of them.
constexpr int kToujours = -1;

struct Regle {
  int module;
  int colonne;
  int caracteristique;
  int option;  // the option value the rule needs, kToujours for none
};

// DORIMA's columns 6 and 7 each appear twice with different characteristics; their options 0 and 1
// exclude each other, so one selection never yields a column twice. With option 1 DORIMA gets
// columns 3, 4, 6 and 7, and column 8 is not written.
constexpr Regle kCopies[] = {
    {kCalvorin, 3, kYoungModulus, kToujours},       {kCalvorin, 4, kPoissonRatio, kToujours},
    {kCalvorin, 5, kCompressibility, kToujours},    {kCalvorin, 6, kOverconsolidation, kToujours},
    {kCalvorin, 7, kVirginCompression, kToujours},  {kCalvorin, 8, kWetUnitWeight, kToujours},
    {kDorima, 3, kKTanDelta, kToujours},            {kDorima, 4, kWetUnitWeight, kToujours},
    {kDorima, 6, kCompressibility, 0},              {kDorima, 7, kOverconsolidation, 0},
    {kDorima, 8, kVirginCompression, 0},            {kDorima, 6, kYoungModulus, 1},
    {kDorima, 7, kPoissonRatio, 1},                 {kHaliko, 4, kPressuremeterModulus, kToujours},
    {kHaliko, 5, kSkinFriction, kToujours},         {kJoraven, 6, kPressuremeterModulus, kToujours},
    {kJoraven, 7, kRheologicalCoefficient, kToujours}, {kJoraven, 5, kReactionCoefficient, kToujours},
    {kSartovine, 3, kYoungModulus, kToujours},      {kSartovine, 4, kPoissonRatio, kToujours},
    {kTarvelo, 3, kNetLimitPressure, kToujours},    {kTarvelo, 4, kPressuremeterModulus, kToujours},
    {kWindaxel, 3, kNetLimitPressure, kToujours},   {kWindaxel, 4, kSkinFriction, kToujours},
};

// The coherence check compares fewer pairs where a window's option leaves columns unused.
constexpr Regle kComparaisons[] = {
    {kCalvorin, 3, kYoungModulus, kToujours},       {kCalvorin, 4, kPoissonRatio, kToujours},
    {kCalvorin, 5, kCompressibility, 1},            {kCalvorin, 6, kOverconsolidation, 1},
    {kCalvorin, 7, kVirginCompression, 1},          {kCalvorin, 8, kWetUnitWeight, 1},
    {kDorima, 3, kKTanDelta, kToujours},            {kDorima, 4, kWetUnitWeight, kToujours},
    {kDorima, 6, kCompressibility, 0},              {kDorima, 7, kOverconsolidation, 0},
    {kDorima, 8, kVirginCompression, 0},            {kDorima, 6, kYoungModulus, 1},
    {kDorima, 7, kPoissonRatio, 1},                 {kHaliko, 4, kPressuremeterModulus, kToujours},
    {kHaliko, 5, kSkinFriction, kToujours},         {kJoraven, 6, kPressuremeterModulus, 1},
    {kJoraven, 7, kRheologicalCoefficient, 1},      {kJoraven, 5, kReactionCoefficient, 0},
    {kSartovine, 3, kYoungModulus, kToujours},      {kSartovine, 4, kPoissonRatio, kToujours},
    {kTarvelo, 3, kNetLimitPressure, kToujours},    {kTarvelo, 4, kPressuremeterModulus, kToujours},
    {kWindaxel, 3, kNetLimitPressure, kToujours},   {kWindaxel, 4, kSkinFriction, kToujours},
};

template <size_t N>
std::vector<RegleCopie> select(const Regle (&table)[N], int module, int option) {
  // Rules come out in table order; a module without entries gives an empty list, so the loops over
  // it do nothing.
  std::vector<RegleCopie> out;
  for (const Regle& r : table)
    if (r.module == module && (r.option == kToujours || r.option == option)) out.push_back({r.colonne, r.caracteristique});
  return out;
}

// `layer` is used as an index unchecked, so the caller must have bounded it. A blank database
// value blanks the cell too.
void copieValeurs(modules::GridTexts& grid, int module, int option, int row, int layer, const BaseSols& base) {
  for (const RegleCopie& r : reglesCopie(module, option))
    grid.setTextMatrix(row, r.colonne, Trim(base.Caract_Sols[r.caracteristique][layer]));
}

}  // namespace

// This list stands apart from the rule tables: a module given rules there is still refused by both
// writers until it has a case here.
bool aDesCouches(int module) {
  switch (module) {
    case kCalvorin: case kDorima: case kHaliko: case kJoraven: case kSartovine: case kTarvelo: case kWindaxel:
      return true;
    default:
      return false;
  }
}

std::vector<RegleCopie> reglesCopie(int module, int option) { return select(kCopies, module, option); }
std::vector<RegleCopie> pairesComparees(int module, int option) { return select(kComparaisons, module, option); }

void Valide_Choix_Couche(modules::GridTexts& grid, int module, int option, int row, int col, int item,
                         const BaseSols& base) {
  // The bound takes the smaller of the two limits, so a layer count above kMaxSols cannot lead to
  // an index beyond the table.
  if (!aDesCouches(module) || item < 0 || item > std::min(base.Nb_Sols, kMaxSols)) return;
  grid.setTextMatrix(row, col, base.Noms_Sols[item]);
  // The row is linked as chosen: the independent layer drops a link kept to a missing layer.
  if (col == 1) porteLien(grid, row, item);
  // Item 0 changes the name and the link only; the row keeps the values it shows.
  if (item != 0) copieValeurs(grid, module, option, row, item, base);
  if (module == kCalvorin && Trim(grid.TextMatrix(row, 9)).empty()) grid.setTextMatrix(row, 9, "1");
  // JORAVEN's law comes from no database value: a law typed stays, an empty one gets 0.
  if (module == kJoraven && Trim(grid.TextMatrix(row, 9)).empty()) grid.setTextMatrix(row, 9, "0");
}

void metAJourModule(modules::GridTexts& grid, int module, int option, const BaseSols& base, const BaseSols& avant,
                    const std::vector<int>& liensAvant) {
  if (!aDesCouches(module) || module == kTarvelo) return;
  for (int i = 1; i < grid.Rows(); ++i) {
    const int r = lienPorte(grid, i);
    // The range test comes before the lookups that use r as an index. A row without a link gives
    // -1 and is skipped.
    if (r < 0 || r > kMaxSols || Trim(grid.TextMatrix(i, 1)).empty() || referenceAbsente(base, r)) continue;
    // A row beyond the end of liensAvant gets -1, which is neither "no layer" (0) nor a layer: it
    // can still be renamed, but its values are not touched.
    const int ancienne = i < static_cast<int>(liensAvant.size()) ? liensAvant[static_cast<size_t>(i)] : -1;
    // A row that named no layer shows a name the user put there (pasted from the database
    // window, say): the layer of that name the store brought is the row's, its name kept and
    // its values left for the module's validation to compare.
    if (const int nommee = r == 0 && ancienne == 0 ? base.coucheNommee(grid.TextMatrix(i, 1)) : 0; nommee != 0) {
      porteLien(grid, i, nommee);
      continue;
    }
    // Comparing trimmed texts leaves a cell alone when only the blanks around the name differ.
    if (Trim(grid.TextMatrix(i, 1)) != Trim(base.Noms_Sols[static_cast<size_t>(r)]))
      grid.setTextMatrix(i, 1, base.Noms_Sols[static_cast<size_t>(r)]);
    // Without a known old layer there is nothing to tell a copied value from a typed one, so the
    // values stay.
    if (r == 0 || ancienne < 1 || ancienne > kMaxSols || referenceAbsente(avant, ancienne)) continue;
    // If the old layer held "12" and the new one holds "15", a cell showing "12" becomes "15" and
    // one showing "13" stays. The match is on text, so "12.0" counts as the user's own value.
    for (const RegleCopie& c : reglesCopie(module, option))
      if (Trim(grid.TextMatrix(i, c.colonne)) == Trim(avant.Caract_Sols[c.caracteristique][ancienne]))
        grid.setTextMatrix(i, c.colonne, Trim(base.Caract_Sols[c.caracteristique][r]));
  }
}

}  // namespace gelva::soildb

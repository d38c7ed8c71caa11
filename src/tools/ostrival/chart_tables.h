#pragma once
// What the combination chart window draws: the quantity each box offers, the curve a shown entry
// designates, the data table of one chart and where the window puts its controls.
#include <array>
#include <string>
#include <vector>

#include "charts/modele_graphe.h"
#include "charts/point_store.h"
#include "charts/table_nombres.h"
#include "results/results_layout.h"

namespace gelva::ostrival {

using charts::Marque_Sans_Valeur;
using charts::PointStore;

// The seven quantities of each box (interface texts); position j draws column j + 2 of the store.
inline constexpr std::array<int, 7> kQuantityEntries = {758, 759, 760, 761, 762, 763, 764};
// The positions the five boxes take when the window loads: columns 3, 8, 5, 6 and 7.
inline constexpr std::array<int, 5> kInitialPositions = {1, 6, 3, 4, 5};

// The store column drawn for a box position; 1 when the box has no current entry (-1).
int drawnColumn(int position);

// The store curve of a shown entry: the number after its last " - " (its whole text when it
// has none), 0 when there is none.
int storeCurve(const std::string& entry);

// The data table of one chart: as many rows as the longest curve shown has points (one at
// least), columns 0 to 2n for the n shown entries. Entry e fills columns 2e - 2 (the quantity
// of `column`, to five decimals) and 2e - 1 (the level: `referenceLevel` less the depth, as
// the pile's own results count it) from point 1 on, up to the first point whose quantity is
// missing.
charts::TableNombres chartTable(const PointStore& store, const std::vector<std::string>& shown, int column,
                                double referenceLevel = 0);
// The tables of several charts of the same shown entries, one a column, in that order.
std::vector<charts::TableNombres> chartTables(const PointStore& store, const std::vector<std::string>& shown,
                                              const std::vector<int>& columns, double referenceLevel = 0);

// The window's outer and inner sizes, the picture's size and the widths of the curve lists'
// buttons (">", ">>", "X"), all in twips.
struct WindowSizes {
  double outerWidth = 0, outerHeight = 0;
  double innerWidth = 0, innerHeight = 0;
  double imageWidth = 0, imageHeight = 0;
  std::array<double, 3> listButtons{255, 375, 255};
};
// Blank between the curve lists and their buttons, twips.
inline constexpr double kListGap = 60;
// The five charts side by side with their boxes under them, along the bottom the curve lists
// with their buttons from the first chart's edge up to "Imprimer", the two lists sharing that
// room, then "Imprimer" and "Quitter"; the picture in the bottom-right corner. Positions in the
// inner area, twips.
results::Placements chartWindowLayout(const WindowSizes& size);
// The width the window needs for each curve list to be `listWidth` wide, its other proportions
// kept, twips.
double widthForLists(const WindowSizes& size, double listWidth);

}  // namespace gelva::ostrival

#pragma once
// Where the results window puts its controls, in twips, from its own size: the tab control
// from the outer size, the current tab's controls from the tab control's size, the bottom row
// from the outer size again. Values left empty keep the control's own.
#include <map>
#include <optional>
#include <string>

namespace gelva::results {

struct Placement {
  std::optional<double> left, top, width, height;
  std::optional<bool> visible;
};
using Placements = std::map<std::string, Placement>;

struct TabControlSize {
  double width = 0, height = 0;
};
// 0.99 of the outer width; the outer height less 900, as an absolute value.
TabControlSize tabControlSize(double outerWidth, double outerHeight);

// The controls of tab `tab` for a tab control of W x H, positions from its top-left corner.
// Tabs 0 and 1 share one layout; tabs 4, 5 and unknown tabs place nothing. `secondTable`: the
// results have a second table, shown beside the tab-2 chart.
Placements tabLayout(int tab, double W, double H, bool secondTable);

// The row along the bottom of the window, positions in its inner area: the section's heading
// fills the room between "<<" and ">>"; the progress bar, which no step moves, is hidden.
Placements bottomRowLayout(double outerWidth, double outerHeight);

// The five quantity charts and, for each, its chooser and four labels (caption and value of
// the minimum, then of the maximum).
struct QuantityColumn {
  const char* chart;
  const char* chooser;
  const char* minCaption;
  const char* maxCaption;
  const char* minValue;
  const char* maxValue;
};
inline constexpr QuantityColumn kQuantityColumns[] = {
    {"MSChart4", "Combo9", "Label5", "Label6", "Label7", "Label8"},
    {"MSChart5", "Combo10", "Label9", "Label10", "Label11", "Label12"},
    {"MSChart6", "Combo11", "Label13", "Label14", "Label15", "Label16"},
    {"MSChart7", "Combo12", "Label17", "Label18", "Label19", "Label20"},
    {"MSChart8", "Combo13", "Label21", "Label22", "Label23", "Label24"},
};

}  // namespace gelva::results

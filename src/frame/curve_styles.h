#pragma once
// Styles_Courbes: the line style and palette colour of the k-th curve drawn in black and
// white. Row k (1 to 70): column 1 the style (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot), column 2 the colour number of the 16-colour palette, from 15 down to 2,
// five styles per colour. Row 0, column 0 and rows 71 to 100 are 0.
#include <array>

namespace gelva::app {

using TableStylesCourbes = std::array<std::array<int, 3>, 101>;

TableStylesCourbes Styles_Courbes();

}  // namespace gelva::app

/*
 * Fills the rows in sequence, so row = 5 * (15 - colour) + style + 1: colour 14, style 0 is row 6.
 */
#include "frame/curve_styles.h"

namespace gelva::app {

TableStylesCourbes Styles_Courbes() {
  TableStylesCourbes table{};
  int row = 1;
  for (int colour = 15; colour >= 2; --colour) {
    for (int style = 0; style <= 4; ++style, ++row) {
      table[row][1] = style;
      table[row][2] = colour;
    }
  }
  return table;
}

}  // namespace gelva::app

#pragma once
// Applying a listing line's font tag to a canvas.
#include <string_view>

#include "printing/canvas.h"

namespace gelva::printing {

// Sets the canvas's font from the tag and returns 1.1 times the text's height in it: the
// advance of the listing line. A tag that cannot be read, or whose size is not positive,
// gives the default tag's font, so the line still prints whole.
double Applique_Police_Ligne(Canvas& canvas, std::string_view tag, std::string_view text);
// Arial 8, not bold, not italic, not underlined.
void Police_Defaut_Imprimante(Canvas& canvas);

}  // namespace gelva::printing

/*
 * Turns a line's font tag into the canvas's font and measures the advance from it.
 */
#include "printing/listing_font.h"

namespace gelva::printing {

double Applique_Police_Ligne(Canvas& canvas, std::string_view tag, std::string_view text) {
  FontSpec f = fontOfTag(tag);
  // Written negated so NaN falls back too.
  if (!(f.size > 0)) f = FontSpec{};
  canvas.font = f;
  return 1.1 * canvas.TextHeight(text);
}

void Police_Defaut_Imprimante(Canvas& canvas) { canvas.font = FontSpec{"Arial", 8, false, false, false}; }

}  // namespace gelva::printing

#pragma once
// The frame and title block of a landscape graphic page (the 3D view's print): margins
// blanked, border, header with the study and the comments, footer with product, authors, job
// and figure numbers, date, the graphic's title and the project file. Positions are fractions
// of the scale, so any scale unit serves.
#include <string>

#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::printing {

// "Représentation graphique Calvorin" ... "Représentation graphique TarVelo"; empty for
// WINDAXEL and any other number.
std::string graphicTitle(int module);

// Draws on the current page; leaves Arial 8 not bold, pen 1 wide, black, the page not ended.
void Cadre_paysage(Canvas& canvas, const PageContext& context);

}  // namespace gelva::printing

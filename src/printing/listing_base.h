#pragma once
// The printed listing of the soil-layer database: one landscape page in centimetres with a
// title, the table of the layers in a fixed-pitch face, a frame and a title block, then the
// end of the document.
#include "printing/canvas.h"
#include "printing/page_context.h"
#include "soildb/base_sols.h"

namespace gelva::printing {

// Draws the page of `base` and ends the document. Leaves the canvas in landscape,
// centimetres, Arial 6 not bold.
void Imprime_Base_Sols(Canvas& canvas, const soildb::BaseSols& base, const PageContext& context);

}  // namespace gelva::printing

#pragma once
// The curve window's printout: one landscape page, the chart in the upper part of a frame, a
// title block of three cells below it and the project file's line under the frame.
#include "legacy/curves/disposition_courbes.h"
#include "legacy/curves/graphe_courbe.h"
#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::legacy {

// The chart's rectangle on a page of sw x sh units, each side to the nearest whole unit.
Place rectangleGrapheImprime(double sw, double sh);
// The chart's text sizes on the page (the legend's stays as it is).
TaillesTextes taillesImpression(TaillesTextes ecran);

// Draws and ends the page; `graphe` paints the chart into its rectangle, `etude` names the
// module whose study title the block prints (0 none). The logo is the context's.
void imprimeCourbe(printing::Canvas& c, const printing::PageContext& contexte, const printing::Picture& graphe,
                   int etude);

}  // namespace gelva::legacy

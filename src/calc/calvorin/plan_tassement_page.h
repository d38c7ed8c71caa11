#pragma once
// The surface-settlement plan on a printed page, and the colour each colour code stands for.
#include "calc/calvorin/plan_tassement.h"
#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::calvorin {

// The colour of a colour code, &HBBGGRR: the palette's colours in turn, white left out.
printing::Rgb couleurCode(int code);
// The line from a label standing away from its point to that point.
inline constexpr printing::Rgb kCouleurRenvoi = 0x808080;

// Prints the plan on a landscape page, one document: in a bordered frame where a printed chart
// stands, its title at the top, X across and Y upwards on graduated axes at one scale, each
// point a cross with its label in black by it, where the window shows it (planDeReference),
// its bubble a circle in the point's colour (grey in monochrome) drawn before any label so that
// none hides a value; under it the title block of every printed chart.
void imprimePlan(printing::Canvas& c, const Plan& plan, bool couleurs, const printing::PageContext& context);

}  // namespace gelva::calvorin

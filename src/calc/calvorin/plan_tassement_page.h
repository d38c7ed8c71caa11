#pragma once
// The surface-settlement plan on a printed page, and the colour each colour code stands for.
#include "calc/calvorin/plan_tassement.h"
#include "printing/canvas.h"

namespace gelva::calvorin {

// The colour of a colour code, &HBBGGRR: the palette's colours in turn, white left out.
printing::Rgb couleurCode(int code);

// Prints the plan in a bordered frame at 10 % of the page's width and height, 80 % wide and
// high: X across, Y upwards, each point labelled, bubbles in colour or in greys.
void imprimePlan(printing::Canvas& c, const Plan& plan, bool couleurs);

}  // namespace gelva::calvorin

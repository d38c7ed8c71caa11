#pragma once
// The printed comparison report: framed portrait pages as a listing's, each line in the font of
// its tag, the frame naming the module validated and the report's file.
#include "printing/canvas.h"
#include "printing/listing.h"
#include "printing/page_context.h"

namespace gelva::validation {

// Prints the report's lines and ends the document. `context` names the report's file as the
// project's and the module of the run as the current one.
void imprimeRapport(printing::Canvas& canvas, const printing::PageContext& context,
                    const printing::ListingSection& report);

}  // namespace gelva::validation

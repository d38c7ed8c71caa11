#pragma once
// The printed comparison report: framed portrait pages as a listing's, each line in the font of
// its tag, the frame naming the module validated and the report's file.
#include <string>

#include "printing/canvas.h"
#include "printing/listing.h"
#include "printing/page_context.h"

namespace gelva::validation {

// What heads the pages of a validation print: the module validated and the run's folders.
struct ValidationRun {
  int module = 0;            // 1 to 8
  std::string moduleName;    // "Calvorin" ...
  std::string references;    // the reference folder
  std::string calculations;  // the calculation folder
};

// The page context of a validation print: the program, authors, date and time of `context`;
// in place of the open project's job number, title, study and comments, the run's own heading
// (the module validated, the reference and calculation folders); `file`, the file printed, in
// place of the project's file and named as the file printed.
printing::PageContext validationContext(const printing::PageContext& context, const ValidationRun& run,
                                        const std::string& file);

// Prints the report's lines and ends the document. `context` names the report's file as the
// project's and the module of the run as the current one.
void imprimeRapport(printing::Canvas& canvas, const printing::PageContext& context,
                    const printing::ListingSection& report);

}  // namespace gelva::validation

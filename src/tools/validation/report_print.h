#pragma once
// The printed comparison report: its lines from the top of portrait pages, each in the font of
// its tag, with "Page : n" at the foot of every page but the last.
#include <string>
#include <vector>

#include "printing/canvas.h"

namespace gelva::validation {

// Prints the lines (tags included) and ends the document.
void imprimeRapport(printing::Canvas& canvas, const std::vector<std::string>& lines);

}  // namespace gelva::validation

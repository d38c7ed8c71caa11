#pragma once
// Result tables printed on ruled portrait pages: the headings of a print template on row 0 of
// every page, then 49 grid rows a page, each cell centred in its column; the columns that hold
// something, each as wide as its widest text, in one size for the whole table.
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/page_context.h"
#include "printing/page_frame.h"

namespace gelva::printing {

// `lefichier`: the print template of table 1 or 2 of a module ("cvrres1.txt" ...); empty when
// the table has none. WINDAXEL's table 1 follows the design code (0: Fascicule 62).
std::string lefichier(int module, int table, int Code_Calcul);

// The texts of a grid: cells[r][c], row 0 being the grid's own heading row (never printed).
using GridTexts = std::vector<std::vector<std::string>>;

// `Imprim_Tableau`: every row and column of the grid, as one sequence of pages, each framed
// once; the caller ends the document.
void Imprim_Tableau(Canvas& canvas, CadreRecord& cadre, const PageContext& context, const GridTexts& cells,
                    const std::vector<std::string>& headings, int table);

}  // namespace gelva::printing

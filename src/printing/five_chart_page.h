#pragma once
// The five-chart page: the results window's five profile charts side by side on a landscape
// page in centimetres, each with its quantity above and its largest and smallest value below,
// over a title block of the project, the study and the calculation.
#include <array>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/page_context.h"
#include "printing/table_print.h"

namespace gelva::printing {

// A chart hidden in the results window (no quantity chosen, or one its module never uses)
// takes no column: the charts shown share the frame's width.
struct ChartCell {
  std::string caption;         // the text of the quantity chooser under the chart
  bool visible = false;
  const Picture* chart = nullptr;
  GridTexts data;              // data[r - 1][c - 1]: the chart's data cell (r, c) as text
};

// Where the largest and smallest values stand under the charts: half a centimetre into the
// column (the results window's charts) or at the column's edge (the combination charts). Both
// write them as the quantity choosers do, in one form for the whole row.
enum class ExtremesPlace { IntoColumn, AtColumnEdge };

struct FiveChartInputs {
  std::array<ChartCell, 5> cells;
  int pile = 1;  // HALIKO and JORAVEN: the pile of the calculation
  ExtremesPlace extremes = ExtremesPlace::IntoColumn;
};

// Largest and smallest of the chart's odd data columns, as their texts; seeded with the first
// non-empty cell. Both empty when there is none.
struct ChartExtremes {
  std::string largest, smallest;
};
ChartExtremes chartExtremes(const GridTexts& data);

// "Calcul CALVORIN - " ... by module (9: the combination charts); HALIKO and JORAVEN name
// their pile.
std::string calculationLine(int module, int pile);

// `imprim_graph5`: one page; the caller ends the document.
void imprim_graph5(Canvas& canvas, const PageContext& context, const FiveChartInputs& inputs);

// The left title block and the calculation line of the five-chart page, shared by the
// complete graph page: logo, product, version, maker, calculation and project-file line, frame.
void fiveChartTitleBlock(Canvas& canvas, const PageContext& context, int pile);

}  // namespace gelva::printing

#pragma once
// The five-chart page: the results window's five profile charts side by side on a landscape
// page in centimetres, each with its quantity above and its largest and smallest value below,
// over a title block of the project, the study and the calculation.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/extremes_label.h"
#include "printing/page_context.h"
#include "printing/table_print.h"

namespace gelva::printing {

// A chart hidden in the results window (no quantity chosen, or one its module never uses)
// takes no column: the charts shown share the frame's width.
struct ChartCell {
  std::string caption;         // the text of the quantity chooser under the chart
  bool visible = false;
  const Picture* chart = nullptr;
  // The smallest and largest value written under the chart; none: no line (a chart that draws
  // nothing has no extremes).
  std::optional<ExtremesLabels> extremes;
};

// Where the smallest and largest values stand under the charts: as the results window shows
// them, half a centimetre into the column and the minimum above the maximum; or at the
// column's edge, the maximum first (the combination charts, whose window shows none).
enum class ExtremesPlace { IntoColumn, AtColumnEdge };

struct FiveChartInputs {
  std::array<ChartCell, 5> cells;
  int pile = 1;  // HALIKO and JORAVEN: the pile of the calculation
  ExtremesPlace extremes = ExtremesPlace::IntoColumn;
};

// Largest and smallest of the chart's odd data columns, as their texts; seeded with the first
// cell that holds a number. Both empty when there is none.
struct ChartExtremes {
  std::string largest, smallest;
};
ChartExtremes chartExtremes(const GridTexts& data);
// The extremes of the charts whose window writes none, from their data cells (`data[k]`: chart
// k's cell (r, c) at [r - 1][c - 1], as text): those of their odd columns, written as the
// quantity choosers do, in one form for the row; none for a chart hidden or without data.
void extremesFromCells(FiveChartInputs& inputs, const std::array<GridTexts, 5>& data);

// "Calcul CALVORIN - " ... by module (9: the combination charts); HALIKO and JORAVEN name
// their pile.
std::string calculationLine(int module, int pile);

// `imprim_graph5`: one page; the caller ends the document.
void imprim_graph5(Canvas& canvas, const PageContext& context, const FiveChartInputs& inputs);

// The left title block and the calculation line of the five-chart page, shared by the
// complete graph page: logo, product, version, maker, calculation and project-file line, frame.
void fiveChartTitleBlock(Canvas& canvas, const PageContext& context, int pile);

}  // namespace gelva::printing

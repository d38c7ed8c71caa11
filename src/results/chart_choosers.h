#pragma once
// What the quantity choosers and the increment chooser of the results window show.
#include <optional>
#include <string>
#include <string_view>

#include "printing/extremes_label.h"

namespace gelva::results {

// The minimum and maximum under a quantity chart for choice n, those of what the chart draws;
// nothing (labels hidden) for n <= 0 or a chart that draws nothing. The row of charts writes
// them in its one form (printing::rowExtremesLabels).
std::optional<printing::Extremes> chooserExtremes(int choice, const std::optional<printing::Extremes>& drawn);

// The increment a typed or chosen text names: its value, halves to even. Nothing for a text
// that is not a number or lies outside the 16-bit range, so no chart is redrawn.
std::optional<int> incrementFromText(std::string_view text);

// The increment a text names among the `count` the chooser lists (1 to count): nothing for a
// text that names none of them, which draws nothing. A chooser that lists none yet takes any.
std::optional<int> listedIncrement(std::string_view text, int count);

// Title of the increment chart, at the opening and after each increment chosen: the caption
// text, the chooser's text and ")".
std::string incrementChartTitle(std::string_view caption, std::string_view chooserText);

}  // namespace gelva::results

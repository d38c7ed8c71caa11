#pragma once
// The minimum and maximum written under a profile chart.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gelva::printing {

// Plain forms: the fill routines write "0.0##", the quantity choosers "0.0#".
inline constexpr std::string_view kFillRoutineMask = "0.0##";
inline constexpr std::string_view kChooserMask = "0.0#";

struct ExtremesLabels {
  std::string minimum;
  std::string maximum;
};

// A chart's smallest and largest value.
struct Extremes {
  double minimum = 0;
  double maximum = 0;
};

// Scientific form ("1.23E+03") when the maximum is above 1000 or below 0.01, or the minimum
// is negative and below -1000 or above -0.01; the plain mask otherwise, with the decimals a
// value below 1 needs to keep three significant digits (0.0151, not 0.02). Both values are
// taken in single precision (as they are where they go beyond it, above or below), and so are
// the limits, so a value written as 0.01 is not below 0.01.
bool extremesInScientific(double minimum, double maximum);
ExtremesLabels extremesLabels(double minimum, double maximum, std::string_view plainMask);

// The labels of a row of charts side by side, one form for the whole row: all scientific when
// one chart's extremes call for it, all in the plain mask otherwise. A chart without extremes
// (hidden, or without data) gets no labels.
std::vector<std::optional<ExtremesLabels>> rowExtremesLabels(std::span<const std::optional<Extremes>> row,
                                                             std::string_view plainMask);

}  // namespace gelva::printing

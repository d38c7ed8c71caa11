/*
 * Turns the choosers' text and list positions into values the charts can use, with an empty
 * optional for a choice that names nothing.
 */
#include "results/chart_choosers.h"

#include <cstdint>
#include <limits>

#include "base/number_forms.h"

namespace gelva::results {

std::optional<printing::Extremes> chooserExtremes(int choice, const std::optional<printing::Extremes>& drawn) {
  if (choice <= 0) return std::nullopt;
  return drawn;
}

std::optional<int> incrementFromText(std::string_view text) {
  if (!isNumber(text)) return std::nullopt;
  const double k = RoundHalfEven(Val(text));
  // The test follows the rounding: 32767.4 becomes 32767 and passes, while 32767.5 goes to the
  // even 32768 and is refused.
  if (k < std::numeric_limits<int16_t>::min() || k > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int>(k);
}

std::optional<int> listedIncrement(std::string_view text, int count) {
  const std::optional<int> k = incrementFromText(text);
  if (!k || (count > 0 && (*k < 1 || *k > count))) return std::nullopt;
  return k;
}

std::string incrementChartTitle(std::string_view caption, std::string_view chooserText) {
  return std::string(caption) + std::string(chooserText) + ")";
}

}  // namespace gelva::results

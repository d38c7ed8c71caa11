/*
 * Checks the range after rounding and before the cast, which would be undefined outside it: 2.5
 * gives 2, but 32767.5 rounds to 32768 and gives nothing.
 */
#include "modules/figure_number.h"

#include <cmath>
#include <limits>

#include "base/number_forms.h"

namespace gelva::modules {

std::optional<std::int16_t> figureNumber(std::string_view text) {
  const double rounded = std::nearbyint(Val(text));  // the default rounding: halves to even
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

}  // namespace gelva::modules

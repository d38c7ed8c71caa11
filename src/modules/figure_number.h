#pragma once
// The figure number printed in the frame of printed pages, as the figure-number dialog reads it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace gelva::modules {

// The text's leading number (0 for an empty or non-numeric text) rounded to the nearest
// integer, halves to the even neighbour; nothing when that is outside the 16-bit range.
std::optional<std::int16_t> figureNumber(std::string_view text);

}  // namespace gelva::modules

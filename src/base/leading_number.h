#pragma once
// Whether a text starts with a number, and which: the reading of a field that may hold none.
#include <optional>
#include <string_view>

namespace gelva {

// Val's reading of a text that starts with a number (blanks and tabs aside: a sign, a point,
// a digit); none for a text that holds no leading number ("", "-", "nan", "-inf", "******"),
// which Val reads as 0.
std::optional<double> leadingNumber(std::string_view text);

}  // namespace gelva

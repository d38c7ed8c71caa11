#include "base/leading_number.h"

#include "base/number_forms.h"

namespace gelva {

std::optional<double> leadingNumber(std::string_view text) {
  // The characters Val reads before the first digit, blanks and tabs among them.
  size_t i = 0;
  const auto blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  blanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  blanks();
  if (i < text.size() && text[i] == '.') ++i;
  blanks();
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  return Val(text);
}

}  // namespace gelva

/*
 * Picks numbered fields out of a line, either one at a time as a view or all at once as stored
 * copies, with forEachField doing the cutting for both.
 */
#include "base/champs.h"

#include "base/number_forms.h"

namespace gelva {

std::string_view fieldOf(std::string_view line, size_t i) {
  std::string_view found;
  size_t n = 0;
  if (i == 0) return found;
  // For "a  b c" and i = 2, "a" makes n 1 and the walk goes on; "b" makes it 2 and stops it.
  forEachField(line, [&](std::string_view field) {
    if (++n < i) return true;
    found = field;
    return false;
  });
  return found;
}

const std::string& Champs::operator()(size_t i) const {
  static const std::string kEmpty;
  if (i == 0 || i > fields_.size()) return kEmpty;
  return fields_[i - 1];
}

double Champs::num(size_t i) const { return Val((*this)(i)); }

Champs Champs::split(std::string_view line) {
  std::vector<std::string> fields;
  forEachField(line, [&fields](std::string_view field) { fields.emplace_back(field); });
  return Champs(std::move(fields));
}

}  // namespace gelva

#include "base/champs.h"

#include "base/number_forms.h"

namespace gelva {

const std::string& Champs::operator()(size_t i) const {
  static const std::string kEmpty;
  if (i == 0 || i > fields_.size()) return kEmpty;
  return fields_[i - 1];
}

double Champs::num(size_t i) const { return Val((*this)(i)); }

Champs Champs::split(std::string_view line) {
  std::vector<std::string> fields;
  std::string current;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!current.empty()) {
        fields.push_back(std::move(current));
        current.clear();
      }
    } else {
      current += c;
    }
  }
  fields.push_back(std::move(current));
  return Champs(std::move(fields));
}

}  // namespace gelva

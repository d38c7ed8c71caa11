/*
 * Joins the texts that hold more than spaces and tabs.
 */
#include "base/joined_texts.h"

namespace gelva {

std::string joinedNonEmpty(std::initializer_list<std::string_view> texts, std::string_view separator) {
  std::string joined;
  for (std::string_view t : texts) {
    if (t.find_first_not_of(" \t") == std::string_view::npos) continue;
    // Tests the result, not the position: blank texts skipped at the start bring no separator.
    if (!joined.empty()) joined += separator;
    joined += t;
  }
  return joined;
}

}  // namespace gelva

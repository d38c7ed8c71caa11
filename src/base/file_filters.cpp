/*
 * Extracts the patterns from a dialog filter by cutting it at "|", then cutting every second part
 * at ";".
 */
#include "base/file_filters.h"

#include <algorithm>

namespace gelva {

namespace {

std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  // The "<=" keeps the empty part after a final separator: "a|" has size 2, gives "a", then from =
  // 2 gives "" and from = 3 ends the loop. An empty text gives one empty part.
  for (size_t from = 0; from <= text.size();) {
    const size_t to = std::min(text.find(at, from), text.size());
    parts.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return parts;
}

std::string_view trimmed(std::string_view t) {
  const size_t first = t.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return t.substr(first, t.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<std::string> filterPatterns(std::string_view filter) {
  std::vector<std::string> patterns;
  const std::vector<std::string_view> parts = split(filter, '|');
  // The patterns follow each label.
  for (size_t k = 1; k < parts.size(); k += 2)
    for (std::string_view pattern : split(parts[k], ';'))
      if (const std::string_view p = trimmed(pattern); !p.empty()) patterns.emplace_back(p);
  return patterns;
}

}  // namespace gelva

#include "printing/font_tag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/number_forms.h"

namespace gelva {
namespace {

// The five fields of a tag starting at its first "@", when it is well formed:
// six "@" and a number as size (anything after the sixth "@" is ignored).
// The fields are views into `tag`.
std::optional<std::array<std::string_view, 5>> tagFields(std::string_view tag) {
  if (tag.empty() || tag[0] != '@') return std::nullopt;
  std::array<std::string_view, 5> fields;
  size_t p0 = 0;
  for (std::string_view& field : fields) {
    size_t p1 = tag.find('@', p0 + 1);
    if (p1 == std::string_view::npos) return std::nullopt;
    field = tag.substr(p0 + 1, p1 - p0 - 1);
    p0 = p1;
  }
  if (!isNumber(fields[1])) return std::nullopt;
  return fields;
}

}  // namespace

std::string Fabrique_Balise(std::string_view font, int size, int bold, int italic, int underline) {
  std::string tag = " @";
  tag += font;
  for (int v : {size, bold, italic, underline}) tag += "@" + std::to_string(v);
  return tag + "@";
}

TaggedLine splitTaggedLine(std::string_view line) {
  const size_t p = line.find('@');
  if (p == std::string_view::npos || !tagFields(line.substr(p))) return {line, kDefaultTag};
  return {line.substr(0, p == 0 ? 0 : p - 1), line.substr(p)};
}

std::string Balise_Ligne(std::string_view line) { return std::string(splitTaggedLine(line).tag); }

std::string Texte_Ligne(std::string_view line) { return std::string(splitTaggedLine(line).text); }

FontSpec fontOfTag(std::string_view tag) {
  auto fields = tagFields(tag);
  if (!fields) return FontSpec{};
  FontSpec f;
  f.name = std::string((*fields)[0]);
  f.size = Val((*fields)[1]);
  // A size beyond any number (an exponent too large in a damaged file) makes no font.
  if (!std::isfinite(f.size)) return FontSpec{};
  if (f.size > 0) f.size = std::clamp(f.size, kSmallestTagSize, kLargestTagSize);
  f.bold = (*fields)[2] == "1";
  f.italic = (*fields)[3] == "1";
  f.underline = (*fields)[4] == "1";
  return f;
}

}  // namespace gelva

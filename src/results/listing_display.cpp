#include "results/listing_display.h"

#include <algorithm>

#include "base/font_families.h"
#include "base/number_forms.h"

namespace gelva::results {
namespace {

// Byte offset after the first n characters of UTF-8 text (its size when shorter).
size_t skipCharacters(std::string_view s, size_t n) {
  size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

}  // namespace

FontSpec listingDisplayFont(std::string_view tag) {
  FontSpec font = fontOfTag(tag);
  font.name = installedFamily(font.name);
  font.size = std::max(kListingMinimumSize, RoundHalfEven(font.size));
  return font;
}

std::optional<std::string> keywordValue(const printing::ListingSection& section, std::string_view keyword) {
  if (keyword.empty()) return std::nullopt;
  std::optional<std::string> value;
  for (const printing::ListingLine& line : section.lines) {
    size_t p = line.text.rfind(keyword);
    if (p == std::string::npos) continue;
    std::string_view rest = std::string_view(line.text).substr(p);
    value = std::string(rest.substr(skipCharacters(rest, 7)));
  }
  return value;
}

std::string_view firstShownPiece(std::string_view text) {
  std::string_view first;
  bool taken = false;
  forEachShownPiece(text, [&](std::string_view piece, bool) {
    if (!taken) first = piece;
    taken = true;
  });
  return first;
}

size_t wrapSection(long long requested, size_t sectionCount) {
  const long long last = static_cast<long long>(sectionCount) - 1;
  if (requested > last) return 0;
  if (requested < 0) return static_cast<size_t>(std::max(0LL, last));
  return static_cast<size_t>(requested);
}

}  // namespace gelva::results

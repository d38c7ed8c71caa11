/*
 * Prepares listing text for the results window: the font of a tag, the value after a keyword, the
 * first piece shown, and which section to show.
 */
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

std::optional<std::string> keywordValue(const std::optional<printing::ListingLine>& line, std::string_view keyword) {
  if (!line || keyword.empty()) return std::nullopt;
  const size_t p = line->text.rfind(keyword);
  if (p == std::string_view::npos) return std::nullopt;
  const std::string_view rest = line->text.substr(p);
  // The seven characters are counted from the start of the keyword's last occurrence, whatever its
  // length; a shorter rest gives an empty string, not nullopt.
  return std::string(rest.substr(skipCharacters(rest, 7)));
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

bool shownWhole(const printing::ListingSection& section) {
  return section.bytes().size() <= kBytesShownWhole && section.lineCount(kLinesShownWhole + 1) <= kLinesShownWhole;
}

size_t wrapSection(long long requested, size_t sectionCount) {
  // Signed, so that no sections gives -1 and every request then returns 0. With three sections, 3
  // wraps to 0 and -1 to 2.
  const long long last = static_cast<long long>(sectionCount) - 1;
  if (requested > last) return 0;
  if (requested < 0) return static_cast<size_t>(std::max(0LL, last));
  return static_cast<size_t>(requested);
}

}  // namespace gelva::results

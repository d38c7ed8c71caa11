#pragma once
// How the results window shows a listing: each line's font, the value after the keyword
// shown in `Label2`, and the stepping between sections.
#include <optional>
#include <string>
#include <string_view>

#include "printing/font_tag.h"
#include "printing/listing.h"

namespace gelva::results {

// A line's font never gets smaller than the box's base size.
inline constexpr double kListingMinimumSize = 8;

// The font a line is shown in: its tag's font in the installed family that stands for it, the
// size taken to a whole number and raised to at least 8 (the default tag, Lucida Console 6,
// thus shows in the fixed-pitch face that stands for Lucida Console, 8, regular).
FontSpec listingDisplayFont(std::string_view tag);
inline FontSpec listingDisplayFont(const printing::ListingLine& line) { return listingDisplayFont(line.tag); }

// The value `Label2` takes from a section: after the last line holding the keyword, the text
// of that line from its last occurrence on, less the occurrence's first seven characters.
// Nothing when no line holds the keyword (the label then keeps its value).
std::optional<std::string> keywordValue(const printing::ListingSection& section, std::string_view keyword);

// The section `Affiche_Increment` shows for a requested index: past the last it wraps to the
// first, before the first to the last. `sectionCount` must be at least 1.
size_t wrapSection(long long requested, size_t sectionCount);

}  // namespace gelva::results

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

// The value `Label2` takes from a section: from the last line holding the keyword
// (ListingSection::keywordLine, the listing read with that keyword), the text of that line from
// its last occurrence on, less the occurrence's first seven characters. Nothing without such a
// line (the label then keeps its value).
std::optional<std::string> keywordValue(const std::optional<printing::ListingLine>& line, std::string_view keyword);

// Bytes of a line shown as one piece. A longer line (no listing holds one, but a damaged file
// may) is shown in pieces of at most this many, each laid out on its own: the box lays out an
// unbroken run of text in a time that grows with its square, and a run it cannot split holds
// the window until it is done.
inline constexpr size_t kLongestShownPiece = 1000;

// Calls f(piece, last) for the pieces a line's text is shown in, in order: the whole text when
// it is not longer than a piece (an empty text is one empty piece). A piece never ends inside
// a character.
template <class F>
void forEachShownPiece(std::string_view text, F&& f);
// The first of them: what a one-line label can show of the text at most.
std::string_view firstShownPiece(std::string_view text);

// Whether the rich text box shows the section whole: it holds at most as many lines as a
// listing's form allows and no more bytes than the box takes in the time of a step. A longer
// one (a solver may write millions of lines) is drawn a screenful at a time.
inline constexpr size_t kLinesShownWhole = 32767;
inline constexpr size_t kBytesShownWhole = size_t{4} << 20;
bool shownWhole(const printing::ListingSection& section);

// The section `Affiche_Increment` shows for a requested index: past the last it wraps to the
// first, before the first to the last. `sectionCount` must be at least 1.
size_t wrapSection(long long requested, size_t sectionCount);

template <class F>
void forEachShownPiece(std::string_view text, F&& f) {
  for (;;) {
    if (text.size() <= kLongestShownPiece) {
      f(text, true);
      return;
    }
    size_t end = kLongestShownPiece;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    if (end == 0) end = kLongestShownPiece;  // no character starts there: bytes, cut anywhere
    f(text.substr(0, end), false);
    text.remove_prefix(end);
  }
}

}  // namespace gelva::results

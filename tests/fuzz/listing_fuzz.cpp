// A calculation listing as the results window shows it: sections, each line's font tag and
// display font, the keyword value of each section.
#include <cmath>

#include "fuzz_support.h"
#include "printing/listing.h"
#include "results/listing_display.h"

using namespace gelva;

// Loads the input as a listing, then takes its sections and lines through the display helpers. An
// empty listing passes straight through: the loops do nothing and the stepping check is skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("calcul.Gli", fuzz::asText(data, size));
  FileError error;
  const printing::Listing listing = printing::Charge_Listing(path, &error, "Cote");
  if (error) fuzz::require(listing.empty(), "a failed read gave sections");

  for (const auto& section : listing.sections) {
    for (const auto& line : section.lines()) {
      const FontSpec font = results::listingDisplayFont(line);
      fuzz::require(std::isfinite(font.size) && font.size >= results::kListingMinimumSize,
                    "display font smaller than the listing's base");
      fuzz::require(font.size <= kLargestTagSize, "display font larger than any tag gives");
      // Every line shown in pieces the box lays out quickly, together the whole line.
      size_t shown = 0;
      results::forEachShownPiece(line.text, [&](std::string_view piece, bool last) {
        fuzz::require(piece.size() <= results::kLongestShownPiece, "a piece longer than the box lays out quickly");
        // Compares addresses, so a piece must be a view into line.text, not a copy, and start
        // where the one before ended. With pieces of 5 and 3 characters the second starts at
        // offset 5, and last is due there because 5 + 3 reaches the size of 8.
        fuzz::require(piece.data() == line.text.data() + shown, "pieces out of order");
        fuzz::require(last == (shown + piece.size() == line.text.size()), "the last piece is not the line's end");
        shown += piece.size();
      });
      fuzz::require(shown == line.text.size(), "pieces short of the line");
      (void)Balise_Ligne(line.text);
      (void)Texte_Ligne(line.text);
    }
    if (const auto heading = results::keywordValue(section.keywordLine(), "Cote"))
      fuzz::require(results::firstShownPiece(*heading).size() <= results::kLongestShownPiece, "heading shown whole");
    (void)section.text();
  }
  // With no sections n would be 0, and no index can be below that.
  if (!listing.empty()) {
    const size_t n = listing.sections.size();
    // One before the first, the first itself and one past the last must each land on a real
    // section.
    for (long long requested : {-1LL, 0LL, static_cast<long long>(n)})
      fuzz::require(results::wrapSection(requested, n) < n, "stepped to a section that does not exist");
  }
  return 0;
}

/*
 * Splits each line into text and tag, then starts a new section at each separator; text in memory
 * and files share this one path.
 */
#include "results/listing.h"

#include "base/text_reader.h"
#include "results/result_sections.h"

namespace gelva::results {
namespace {

Listing listingOfLines(const std::vector<std::string>& lines) {
  Listing listing;
  listing.sections.emplace_back();
  for (const std::string& line : lines) {
    // The tag is taken off before the comparison, so a separator that carries a tag still
    // separates.
    ListingLine l{Texte_Ligne(line), Balise_Ligne(line)};
    if (l.text == Marqueur_Section) {
      // The separator's line break stays: the next section opens with an empty line.
      listing.sections.emplace_back().lines.push_back({"", std::string(kDefaultTag)});
    } else {
      listing.sections.back().lines.push_back(std::move(l));
    }
  }
  return listing;
}

}  // namespace

std::string ListingSection::text(std::string_view lineBreak) const {
  std::string s;
  for (const ListingLine& line : lines) {
    s += line.text;
    s += lineBreak;
  }
  return s;
}

Listing parseListing(std::string_view text) { return listingOfLines(TextReader::splitLines(text)); }

Listing Charge_Listing(const std::filesystem::path& path, FileError* error) {
  FileError err;
  auto reader = TextReader::open(path, &err);
  // Written on success as well, so an earlier error in the caller's variable does not linger.
  if (error) *error = err;
  if (!reader) return {};
  return listingOfLines(reader->lines());
}

}  // namespace gelva::results

#include "printing/listing.h"

#include "base/file_io.h"
#include "base/section_marker.h"
#include "base/text_reader.h"
#include "base/windows1252.h"

namespace gelva::printing {
namespace {

Listing listingOfText(std::string text) {
  auto kept = std::make_shared<ListingText>();
  kept->text = std::move(text);
  const std::string_view all = kept->text;
  // One copy of each tag for the whole listing, kept with its text.
  const std::string* last = nullptr;  // lines in a row mostly share their tag
  auto shared = [&](std::string_view tag) {
    if (!last || *last != tag) {
      auto it = kept->tags.find(tag);
      if (it == kept->tags.end()) it = kept->tags.emplace(tag).first;
      last = &*it;
    }
    return ListingTag::keptElsewhere(*last);
  };
  auto separates = [](std::string_view line) {
    return !line.empty() && line[0] == Marqueur_Section[0] && line.starts_with(Marqueur_Section) &&
           splitTaggedLine(line).text == Marqueur_Section;
  };
  Listing listing;
  listing.sections.emplace_back().held = kept;
  TextReader::forEachLine(all, [&](std::string_view line) {
    if (separates(line)) {
      // The separator's line break stays: the next section opens with an empty line. Sections
      // of a listing mostly run alike: each is given the room of the one before.
      const size_t room = listing.sections.back().lines.size();
      ListingSection& next = listing.sections.emplace_back();
      next.held = kept;
      next.lines.reserve(room);
      next.lines.push_back({"", shared(kDefaultTag)});
    } else {
      const TaggedLine tagged = splitTaggedLine(line);
      listing.sections.back().lines.push_back({tagged.text, shared(tagged.tag)});
    }
  });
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

Listing parseListing(std::string_view text) { return listingOfText(std::string(text)); }

Listing Charge_Listing(const std::filesystem::path& path, FileError* error) {
  FileError err;
  std::optional<std::string> text = readFileText(path, &err);
  if (error) *error = err;
  if (!text) return {};
  return listingOfText(std::move(*text));
}

}  // namespace gelva::printing

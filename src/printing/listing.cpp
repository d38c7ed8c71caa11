#include "printing/listing.h"

#include <map>

#include "base/file_io.h"
#include "base/section_marker.h"
#include "base/text_reader.h"
#include "base/windows1252.h"

namespace gelva::printing {
namespace {

Listing listingOfText(std::string_view text) {
  // One copy of each tag for the whole listing.
  std::map<std::string, ListingTag, std::less<>> tags;
  const ListingTag* last = nullptr;  // lines in a row mostly share their tag
  auto shared = [&](std::string_view tag) -> const ListingTag& {
    if (last && last->str() == tag) return *last;
    auto it = tags.find(tag);
    if (it == tags.end()) it = tags.emplace(std::string(tag), ListingTag(std::make_shared<const std::string>(tag))).first;
    last = &it->second;
    return it->second;
  };
  auto separates = [](std::string_view line) {
    return line.starts_with(Marqueur_Section) && splitTaggedLine(line).text == Marqueur_Section;
  };
  // The lines of each section counted first, so that each gets its room at once.
  std::vector<size_t> counts(1, 0);
  TextReader::forEachLine(text, [&](std::string_view line) {
    if (separates(line))
      counts.push_back(1);  // the separator's line break stays: the next section opens with an empty line
    else
      ++counts.back();
  });
  Listing listing;
  listing.sections.resize(counts.size());
  for (size_t k = 0; k < counts.size(); ++k) listing.sections[k].lines.reserve(counts[k]);
  size_t k = 0;
  TextReader::forEachLine(text, [&](std::string_view line) {
    if (separates(line)) {
      listing.sections[++k].lines.push_back({"", shared(kDefaultTag)});
    } else {
      const TaggedLine tagged = splitTaggedLine(line);
      listing.sections[k].lines.push_back({std::string(tagged.text), shared(tagged.tag)});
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

Listing parseListing(std::string_view text) { return listingOfText(text); }

Listing Charge_Listing(const std::filesystem::path& path, FileError* error) {
  FileError err;
  std::optional<std::string> bytes = readFileBytes(path, &err);
  if (error) *error = err;
  if (!bytes) return {};
  return listingOfText(decodeFileText(std::move(*bytes)));
}

}  // namespace gelva::printing

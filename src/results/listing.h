#pragma once
// Calculation listings: text lines, each possibly ending in a font tag, cut into sections by
// the line "#zembo###". The results window shows one section at a time.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "printing/font_tag.h"

namespace gelva::results {

struct ListingLine {
  std::string text;  // the line without its tag
  std::string tag;   // its tag, or the default tag
};

struct ListingSection {
  // Every section after the first begins with the empty line left by its separator.
  std::vector<ListingLine> lines;
  // The shown text: every line followed by a line break.
  std::string text(std::string_view lineBreak = "\r\n") const;
};

struct Listing {
  std::vector<ListingSection> sections;  // from 0; a readable file has at least one
  bool empty() const { return sections.empty(); }
};

// Cuts decoded text into sections; a line whose text is exactly "#zembo###" separates.
Listing parseListing(std::string_view text);

// `Charge_Listing` without the box: reads a listing file. A file that cannot be read gives
// no section and the error, never the previous listing.
Listing Charge_Listing(const std::filesystem::path& path, FileError* error);

}  // namespace gelva::results

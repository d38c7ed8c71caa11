#pragma once
// Calculation listings: text lines, each possibly ending in a font tag, cut into sections by
// the line "#zembo###". The results window shows one section at a time.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "printing/font_tag.h"

namespace gelva::printing {

// A line's font tag. Most lines of a listing carry one of a handful of tags: the lines read
// from one file share one copy of each, so a long listing is not held twice over.
class ListingTag {
 public:
  ListingTag() : ListingTag(kDefaultTag) {}
  ListingTag(std::string_view tag) : text_(std::make_shared<const std::string>(tag)) {}
  ListingTag(const std::string& tag) : ListingTag(std::string_view(tag)) {}
  ListingTag(const char* tag) : ListingTag(std::string_view(tag)) {}
  explicit ListingTag(std::shared_ptr<const std::string> shared) : text_(std::move(shared)) {}

  const std::string& str() const { return *text_; }
  operator std::string_view() const { return *text_; }
  friend bool operator==(const ListingTag& a, const ListingTag& b) { return a.str() == b.str(); }
  friend bool operator==(const ListingTag& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const ListingTag& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const ListingTag& a, const char* b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, const ListingTag& t) { return out << t.str(); }

 private:
  std::shared_ptr<const std::string> text_;
};

struct ListingLine {
  std::string text;  // the line without its tag
  ListingTag tag;    // its tag, or the default tag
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

}  // namespace gelva::printing

#pragma once
// Calculation listings: text lines, each possibly ending in a font tag, cut into sections by
// the line "#zembo###". The results window shows one section at a time.
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "printing/font_tag.h"

namespace gelva::printing {

// A line's font tag. Most lines of a listing carry one of a handful of tags: the lines read
// from one file point at one copy of each, which their section holds (see ListingSection), so
// that a long listing is not held twice over and its lines are copied without counting.
class ListingTag {
 public:
  ListingTag() : ListingTag(kDefaultTag) {}
  ListingTag(std::string_view tag) : ListingTag(std::make_shared<const std::string>(tag)) {}
  ListingTag(const std::string& tag) : ListingTag(std::string_view(tag)) {}
  ListingTag(const char* tag) : ListingTag(std::string_view(tag)) {}
  explicit ListingTag(std::shared_ptr<const std::string> shared) : own_(std::move(shared)), text_(own_.get()) {}
  // A tag that something else keeps alive for as long as the tag is used.
  static ListingTag keptElsewhere(const std::string& tag) { return ListingTag(&tag); }

  const std::string& str() const { return *text_; }
  operator std::string_view() const { return *text_; }
  friend bool operator==(const ListingTag& a, const ListingTag& b) { return a.str() == b.str(); }
  friend bool operator==(const ListingTag& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const ListingTag& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const ListingTag& a, const char* b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, const ListingTag& t) { return out << t.str(); }

 private:
  explicit ListingTag(const std::string* kept) : text_(kept) {}

  std::shared_ptr<const std::string> own_;  // none for a tag kept elsewhere
  const std::string* text_;
};

// What the lines of a listing read from a file view: its text and one copy of each tag.
struct ListingText {
  std::string text;
  std::set<std::string, std::less<>> tags;
};

struct ListingLine {
  // The line without its tag: a view into the text its section holds (or into a text that
  // lives as long, a literal).
  std::string_view text;
  ListingTag tag;  // its tag, or the default tag
};

struct ListingSection {
  // Every section after the first begins with the empty line left by its separator.
  std::vector<ListingLine> lines;
  // The text and tags read, which the lines view: every section of a listing, and every copy
  // of one, holds them.
  std::shared_ptr<const ListingText> held;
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

#pragma once
// Calculation listings: text lines, each possibly ending in a font tag, cut into sections by
// the line "#zembo###". The results window shows one section at a time.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "base/file_text.h"
#include "base/text_reader.h"
#include "printing/font_tag.h"

namespace gelva::printing {

struct ListingLine {
  // The line without its tag, and its tag (the default tag when it carries none): views into
  // the text its section holds, or into texts that live as long (literals).
  std::string_view text = "";
  std::string_view tag = kDefaultTag;
};

// A section of a listing: where its lines lie in the listing's text, which every section and
// every copy of one holds. The lines are cut when they are asked for, so that a listing of a
// million lines costs its text and little more until a section of it is shown, and then only
// that section's lines.
class ListingSection {
 public:
  ListingSection() = default;
  // The lines of `text` from `begin` to `end` (their line ends included); a section after a
  // separator opens with the empty line its separator leaves. `keywordLine`: where the last line
  // holding the keyword the listing was read with starts.
  ListingSection(std::shared_ptr<const FileText> text, size_t begin, size_t end, bool opensWithEmptyLine,
                 std::optional<size_t> keywordLine = std::nullopt);
  // A section of its own holding these lines.
  static ListingSection ofLines(const std::vector<ListingLine>& lines);

  std::vector<ListingLine> lines() const;
  // f(line) for each line in order, none kept.
  template <class F>
  void forEachLine(F&& f) const;
  // Lines counted up to `atMost`: whether a section is longer than some count, told without
  // walking all of it.
  size_t lineCount(size_t atMost = static_cast<size_t>(-1)) const;
  // The section's lines as the file holds them, tags and line ends included; the empty line a
  // separator leaves is not among them.
  std::string_view bytes() const;
  bool opensWithEmptyLine() const { return opensWithEmptyLine_; }
  // The last line whose text holds the keyword the listing was read with; nothing when no line
  // does, or the listing was read without one.
  std::optional<ListingLine> keywordLine() const;
  // The shown text: every line followed by a line break.
  std::string text(std::string_view lineBreak = "\r\n") const;

 private:
  std::shared_ptr<const FileText> text_;
  size_t begin_ = 0, end_ = 0;
  bool opensWithEmptyLine_ = false;
  std::optional<size_t> keywordLine_;
};

// The line of text that starts where `line` does, cut from its tag.
ListingLine listingLineOf(std::string_view line);

struct Listing {
  std::vector<ListingSection> sections;  // from 0; a readable file has at least one
  std::shared_ptr<const FileText> text;  // what the sections are cut from
  std::string keyword;  // what their keyword lines were looked for with
  bool empty() const { return sections.empty(); }
};

// Cuts decoded text into sections; a line whose text is exactly "#zembo###" separates. With a
// keyword, the last line of each section whose text holds it is found in the same walk.
Listing parseListing(std::string_view text, std::string_view keyword = {});
// The same listing, its keyword lines those of `keyword` (looked for again only when it read
// with another).
Listing withKeyword(Listing listing, std::string_view keyword);

// `Charge_Listing` without the box: reads a listing file. A file that cannot be read gives
// no section and the error, never the previous listing.
Listing Charge_Listing(const std::filesystem::path& path, FileError* error, std::string_view keyword = {});

template <class F>
void ListingSection::forEachLine(F&& f) const {
  if (opensWithEmptyLine_) f(ListingLine{});
  TextReader::forEachLine(bytes(), [&f](std::string_view line) { f(listingLineOf(line)); });
}

}  // namespace gelva::printing

#include "printing/listing.h"

#include <bit>

#include "base/file_io.h"
#include "base/line_ends.h"
#include "base/section_marker.h"
#include "base/text_search.h"

namespace gelva::printing {
namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the line holding `at` starts and where its text (line end aside) ends.
size_t lineStart(std::string_view text, size_t at) {
  while (at > 0 && !isLineEnd(text[at - 1])) --at;
  return at;
}
size_t lineEnd(std::string_view text, size_t at) {
  const size_t end = text.find_first_of("\r\n", at);
  return end == std::string_view::npos ? text.size() : end;
}

Listing listingOfText(std::shared_ptr<const FileText> held, std::string_view keyword) {
  const std::string_view all = held->view();
  Listing listing;
  listing.text = held;
  listing.keyword = keyword;
  size_t begin = 0;  // where the current section's lines start
  bool afterSeparator = false;
  std::optional<size_t> keywordLine;
  // The line the last occurrence of the keyword fell in: a line that holds it many times is
  // cut once.
  size_t lastStart = 0, lastEnd = 0, lastTextEnd = 0;
  bool lineKnown = false;
  // Separators and the keyword in one walk, in the order of the text: a separator closes the
  // section before it, and an occurrence of the keyword belongs to the section it falls in.
  forEachOccurrence(all, {Marqueur_Section, keyword}, [&](size_t at, size_t which) {
    if (which == 0) {
      if (at > 0 && !isLineEnd(all[at - 1])) return;
      const size_t end = lineEnd(all, at);
      if (splitTaggedLine(all.substr(at, end - at)).text != Marqueur_Section) return;
      listing.sections.emplace_back(held, begin, at, afterSeparator, keywordLine);
      // The separator's line break stays: the next section opens with an empty line.
      begin = end < all.size() ? end + lineEndLength(all.data(), end, all.size()) : end;
      afterSeparator = true;
      keywordLine.reset();
      return;
    }
    // An occurrence in a separator line belongs to no section.
    if (at < begin) return;
    if (!lineKnown || at >= lastEnd) {
      lastStart = lineStart(all, at);
      lastEnd = lineEnd(all, at);
      lastTextEnd = lastStart + splitTaggedLine(all.substr(lastStart, lastEnd - lastStart)).text.size();
      lineKnown = true;
    }
    // In the line's text, not its tag.
    if (at + keyword.size() <= lastTextEnd) keywordLine = lastStart;
  });
  listing.sections.emplace_back(held, begin, all.size(), afterSeparator, keywordLine);
  return listing;
}

}  // namespace

ListingSection::ListingSection(std::shared_ptr<const FileText> text, size_t begin, size_t end,
                               bool opensWithEmptyLine, std::optional<size_t> keywordLine)
    : text_(std::move(text)), begin_(begin), end_(end), opensWithEmptyLine_(opensWithEmptyLine),
      keywordLine_(keywordLine) {}

ListingSection ListingSection::ofLines(const std::vector<ListingLine>& lines) {
  std::string text;
  for (const ListingLine& line : lines) {
    text += line.text;
    if (line.tag != kDefaultTag) (text += ' ') += line.tag;
    text += "\r\n";
  }
  const size_t size = text.size();
  return ListingSection(std::make_shared<const FileText>(text), 0, size, false);
}

ListingLine listingLineOf(std::string_view line) {
  const TaggedLine tagged = splitTaggedLine(line);
  return {tagged.text, tagged.tag};
}

std::string_view ListingSection::bytes() const {
  if (!text_) return {};
  return text_->view().substr(begin_, end_ - begin_);
}

std::vector<ListingLine> ListingSection::lines() const {
  std::vector<ListingLine> out;
  forEachLine([&out](const ListingLine& line) { out.push_back(line); });
  return out;
}

size_t ListingSection::lineCount(size_t atMost) const {
  size_t n = opensWithEmptyLine_ ? 1 : 0;
  const std::string_view b = bytes();
  const char* p = b.data();
  const size_t size = b.size();
  // A line end ends a line (the LF of a CR LF passed over); a last line without one counts too.
  size_t start = 0;
  for (size_t from = 0; from < size && n < atMost; from += 64)
    for (uint64_t ends = bytesAmong<'\n', '\r'>(p, from, size); ends && n < atMost; ends &= ends - 1) {
      const size_t i = from + static_cast<size_t>(std::countr_zero(ends));
      if (i < start) continue;
      start = i + lineEndLength(p, i, size);
      ++n;
    }
  if (start < size && n < atMost) ++n;
  return n;
}

std::optional<ListingLine> ListingSection::keywordLine() const {
  if (!keywordLine_ || !text_) return std::nullopt;
  const std::string_view all = text_->view();
  return listingLineOf(all.substr(*keywordLine_, lineEnd(all, *keywordLine_) - *keywordLine_));
}

std::string ListingSection::text(std::string_view lineBreak) const {
  std::string s;
  forEachLine([&](const ListingLine& line) {
    s += line.text;
    s += lineBreak;
  });
  return s;
}

Listing parseListing(std::string_view text, std::string_view keyword) {
  return listingOfText(std::make_shared<const FileText>(text), keyword);
}

Listing withKeyword(Listing listing, std::string_view keyword) {
  if (listing.keyword == keyword || !listing.text) return listing;
  return listingOfText(listing.text, keyword);
}

Listing Charge_Listing(const std::filesystem::path& path, FileError* error, std::string_view keyword) {
  FileError err;
  std::optional<FileText> text = readText(path, &err);
  if (error) *error = err;
  if (!text) return {};
  return listingOfText(std::make_shared<const FileText>(std::move(*text)), keyword);
}

}  // namespace gelva::printing

/*
 * Walks a listing section line by line from positions alone, scanning only the bytes around the
 * place asked for. lineAt turns a position into its line's start, which next, previous and line
 * take; positions are byte offsets shifted by lead_.
 */
#include "results/scrolled_section.h"

#include "base/line_ends.h"

namespace gelva::results {
namespace {
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
}  // namespace

// section_ is declared first, so it is already filled when bytes_ and lead_ are read from it.
ScrolledSection::ScrolledSection(printing::ListingSection section)
    : section_(std::move(section)), bytes_(section_.bytes()), lead_(section_.opensWithEmptyLine() ? 1 : 0) {}

size_t ScrolledSection::lineAt(size_t position) const {
  if (position < lead_) return 0;
  size_t b = std::min(position - lead_, bytes_.size());
  // The LF of a CR LF ends the line its CR does.
  if (b > 0 && b < bytes_.size() && bytes_[b] == '\n' && bytes_[b - 1] == '\r') --b;
  while (b > 0 && !isLineEnd(bytes_[b - 1])) --b;
  return b + lead_;
}

std::optional<size_t> ScrolledSection::next(size_t line) const {
  size_t after = lead_;
  if (line >= lead_) {
    const size_t b = line - lead_;
    const size_t end = bytes_.find_first_of("\r\n", b);
    if (end == std::string_view::npos) return std::nullopt;
    after = end + lineEndLength(bytes_.data(), end, bytes_.size()) + lead_;
  }
  // A line end closing the text opens no further line: in "ab\n" with lead_ 0, next(0) reaches 3,
  // which is end().
  if (after >= this->end()) return std::nullopt;
  return after;
}

std::optional<size_t> ScrolledSection::previous(size_t line) const {
  if (line == 0) return std::nullopt;
  if (line <= lead_) return 0;
  // The byte before a line's start is the end of the line before it.
  return lineAt(line - 1);
}

printing::ListingLine ScrolledSection::line(size_t line) const {
  if (line < lead_) return {};
  const size_t b = std::min(line - lead_, bytes_.size());
  const size_t end = bytes_.find_first_of("\r\n", b);
  return printing::listingLineOf(bytes_.substr(b, end == std::string_view::npos ? std::string_view::npos : end - b));
}

}  // namespace gelva::results

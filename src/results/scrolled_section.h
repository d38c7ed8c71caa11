#pragma once
// A listing section too long for the rich text box, shown a screenful at a time: its lines are
// found from where they stand in the listing's text, those in view only, never all of them.
// A place in the section is a position: 0 the empty line its separator leaves (when it opens
// with one), then each byte of its text; a line is named by the position it starts at.
#include <cstddef>
#include <optional>
#include <string_view>

#include "printing/listing.h"

namespace gelva::results {

class ScrolledSection {
 public:
  ScrolledSection() = default;
  explicit ScrolledSection(printing::ListingSection section);

  const printing::ListingSection& section() const { return section_; }
  // Positions run from 0 to end(), excluded; a section of no line has none.
  size_t end() const { return lead_ + bytes_.size(); }
  bool empty() const { return end() == 0; }
  // The line holding `position` (its line end belongs to it).
  size_t lineAt(size_t position) const;
  std::optional<size_t> next(size_t line) const;
  std::optional<size_t> previous(size_t line) const;
  size_t lastLine() const { return empty() ? 0 : lineAt(end() - 1); }
  printing::ListingLine line(size_t line) const;

 private:
  printing::ListingSection section_;
  std::string_view bytes_;
  size_t lead_ = 0;  // 1 for the empty line a separator leaves
};

}  // namespace gelva::results

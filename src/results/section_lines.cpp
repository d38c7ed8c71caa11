/*
 * Fills the line index of a section and answers which lines are longest. add keeps the list of
 * longest lines up to date as it goes, so longestLines returns it directly for the range noted and
 * walks the index for other requests.
 */
#include "results/section_lines.h"

#include <algorithm>

namespace gelva::results {

void SectionLines::add(size_t start, size_t end) {
  const size_t index = size(), length = end - start;
  if (wide_) wideLines_.push_back(text_.substr(start, length));
  else lines_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
  if (index < kLongestNotedFrom || length < longest_) return;
  if (length > longest_) longest_ = length, longestAt_.clear();
  if (longestAt_.size() < kLongestNoted) longestAt_.push_back(index);
}

namespace {

// `length(line)` of the lines from `from` on, in one walk: a longer line starts the list anew.
template <class Line, class Length>
std::vector<size_t> longestOf(const std::vector<Line>& lines, size_t from, size_t count, Length length) {
  size_t greatest = 0;
  std::vector<size_t> found;
  for (size_t i = from, n = lines.size(); i < n; ++i) {
    const size_t l = length(lines[i]);
    if (l < greatest) continue;
    if (l > greatest) greatest = l, found.clear();
    if (found.size() < count) found.push_back(i);
  }
  return found;
}

}  // namespace

std::vector<size_t> SectionLines::longestLines(size_t from, size_t count) const {
  if (from == kLongestNotedFrom && count <= kLongestNoted)
    return std::vector<size_t>(longestAt_.begin(), longestAt_.begin() + static_cast<std::ptrdiff_t>(std::min(count, longestAt_.size())));
  if (wide_) return longestOf(wideLines_, from, count, [](std::string_view l) { return l.size(); });
  return longestOf(lines_, from, count, [](const Span& l) { return l.length; });
}

void SectionLines::reserve(size_t n) {
  if (wide_) wideLines_.reserve(n);
  else lines_.reserve(n);
}

void SectionLines::shrinkIfLoose() {
  auto shrink = [](auto& v) {
    // The 64 spare entries keep small indexes from being reallocated: 100 lines shrink only above
    // a capacity of 264.
    if (v.capacity() > 2 * v.size() + 64) v.shrink_to_fit();
  };
  shrink(lines_);
  shrink(wideLines_);
}

}  // namespace gelva::results

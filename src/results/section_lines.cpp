#include "results/section_lines.h"

namespace gelva::results {

std::string_view SectionLines::operator[](size_t i) const {
  const size_t from = start(i);
  const size_t bound = i + 1 < size() ? start(i + 1) : std::min(limit_, text_.size());
  const char* p = text_.data();
  size_t to = from;
  while (to < bound && p[to] != '\n' && p[to] != '\r' && p[to] != '#') ++to;
  return text_.substr(from, to - from);
}

void SectionLines::add(size_t start) {
  if (wide_) wideStarts_.push_back(start);
  else starts_.push_back(static_cast<std::uint32_t>(start));
}

void SectionLines::reserve(size_t n) {
  if (wide_) wideStarts_.reserve(n);
  else starts_.reserve(n);
}

void SectionLines::shrinkIfLoose() {
  auto shrink = [](auto& v) {
    if (v.capacity() > 2 * v.size() + 64) v.shrink_to_fit();
  };
  shrink(starts_);
  shrink(wideStarts_);
}

}  // namespace gelva::results

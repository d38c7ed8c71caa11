#include "results/section_lines.h"

namespace gelva::results {

void SectionLines::add(size_t start, size_t end) {
  if (wide_) wideLines_.push_back(text_.substr(start, end - start));
  else lines_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)});
}

void SectionLines::reserve(size_t n) {
  if (wide_) wideLines_.reserve(n);
  else lines_.reserve(n);
}

void SectionLines::shrinkIfLoose() {
  auto shrink = [](auto& v) {
    if (v.capacity() > 2 * v.size() + 64) v.shrink_to_fit();
  };
  shrink(lines_);
  shrink(wideLines_);
}

}  // namespace gelva::results

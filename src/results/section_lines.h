#pragma once
// The lines of a result-table section, held as where each starts in the table's text and how
// long it is: 8 bytes a line for a text under 4 GB, where a view takes 16. A table of millions
// of rows then takes half the memory for its index, memory that comes fresh from the system
// and costs a fault for every 4 KB of it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace gelva::results {

class SectionLines {
 public:
  SectionLines() = default;
  // Lines of `text`, which outlives them.
  explicit SectionLines(std::string_view text) : text_(text), wide_(text.size() > UINT32_MAX) {}

  size_t size() const { return wide_ ? wideLines_.size() : lines_.size(); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](size_t i) const {
    if (wide_) return wideLines_[i];
    return std::string_view(text_.data() + lines_[i].start, lines_[i].length);
  }
  // Up to `count` of the lines from `from` on whose length is the greatest, the first ones:
  // read from the index alone, the text not touched. Those past the titles (from 2, up to 256)
  // are noted as the lines are added, so that a table of a million rows sizes its columns
  // without walking its index again.
  std::vector<size_t> longestLines(size_t from, size_t count) const;
  static constexpr size_t kLongestNotedFrom = 2, kLongestNoted = 256;
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;
    const_iterator() = default;
    const_iterator(const SectionLines* lines, size_t i) : lines_(lines), i_(i) {}
    std::string_view operator*() const { return (*lines_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const SectionLines* lines_ = nullptr;
    size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // The line from `start` to `end` of the text; lines are added in the order of the text.
  void add(size_t start, size_t end);
  void reserve(size_t n);
  // Gives back the room reserved beyond twice what is used.
  void shrinkIfLoose();

 private:
  struct Span {
    std::uint32_t start, length;
  };
  std::string_view text_;
  bool wide_ = false;
  std::vector<Span> lines_;
  std::vector<std::string_view> wideLines_;  // a text of 4 GB or more
  // The longest lines from kLongestNotedFrom on, the first kLongestNoted of them.
  size_t longest_ = 0;
  std::vector<size_t> longestAt_;
};

}  // namespace gelva::results

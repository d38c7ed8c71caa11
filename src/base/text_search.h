#pragma once
// Finding a few short texts in a long one in a single walk: where a listing's sections part and
// where its keyword stands are found together, each byte of a text of a hundred megabytes looked
// at once. Sixteen places are tried at a time with the processor's vector instructions where it
// has them: a place is kept when it holds the first and the last byte of a text sought, and only
// those are compared whole.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gelva {

inline constexpr size_t kMostSoughtTexts = 4;

// Calls f(at, which) for every place `at` where texts[which] starts in `text`, in the order of
// the text (at one place, in the order of `texts`). Empty texts and those past the first
// kMostSoughtTexts are not sought.
template <class F>
void forEachOccurrence(std::string_view text, std::initializer_list<std::string_view> texts, F&& f) {
  std::array<std::string_view, kMostSoughtTexts> sought{};
  size_t count = 0, longest = 0;
  for (std::string_view t : texts)
    if (!t.empty() && count < kMostSoughtTexts) sought[count++] = t, longest = std::max(longest, t.size());
  if (count == 0) return;
  const char* p = text.data();
  const size_t n = text.size();
  auto matches = [&](size_t at, size_t k) {
    const std::string_view t = sought[k];
    return n - at >= t.size() && std::memcmp(p + at, t.data(), t.size()) == 0;
  };
  size_t i = 0;
#if defined(__SSE2__)
  auto load = [p](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)); };
  __m128i first[kMostSoughtTexts]{}, last[kMostSoughtTexts]{};  // a plain array: the vector type keeps its alignment
  for (size_t k = 0; k < count; ++k) {
    first[k] = _mm_set1_epi8(sought[k].front());
    last[k] = _mm_set1_epi8(sought[k].back());
  }
  // Every load stays inside the text.
  for (; i + longest - 1 + 16 <= n; i += 16) {
    const __m128i block = load(i);
    std::array<uint32_t, kMostSoughtTexts> found{};
    uint32_t any = 0;
    for (size_t k = 0; k < count; ++k) {
      const __m128i ends = load(i + sought[k].size() - 1);
      found[k] = static_cast<uint32_t>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(block, first[k]), _mm_cmpeq_epi8(ends, last[k]))));
      any |= found[k];
    }
    for (; any; any &= any - 1) {
      const unsigned bit = static_cast<unsigned>(std::countr_zero(any));
      for (size_t k = 0; k < count; ++k)
        if ((found[k] >> bit & 1) && matches(i + bit, k)) f(i + bit, k);
    }
  }
#endif
  for (; i < n; ++i)
    for (size_t k = 0; k < count; ++k)
      if (p[i] == sought[k].front() && matches(i, k)) f(i, k);
}

}  // namespace gelva

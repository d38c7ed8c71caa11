#pragma once
// Finding the line ends of a text (CR or LF) fast: most of a file is the text of its lines, and
// most of its lines are short. The bytes are looked at 64 at a time, and each line end found is
// a bit of a mask.
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gelva {

// The bytes among the 64 from `from` (those before `n`) that are one of `Chars`: bit k is set
// for byte from + k. Sixteen bytes are compared at once where the processor can.
template <char... Chars>
uint64_t bytesAmong(const char* p, size_t from, size_t n) {
  uint64_t bits = 0;
#if defined(__SSE2__)
  if (from + 64 <= n) {
    for (size_t k = 0; k < 64; k += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from + k));
      __m128i found = _mm_setzero_si128();
      ((found = _mm_or_si128(found, _mm_cmpeq_epi8(block, _mm_set1_epi8(Chars)))), ...);
      bits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(found))) << k;
    }
    return bits;
  }
#endif
  for (size_t k = 0; k < 64 && from + k < n; ++k)
    if (((p[from + k] == Chars) || ...)) bits |= uint64_t{1} << k;
  return bits;
}

// Calls f(start, end) for each line end of the text, from its first byte to the end of the
// text: `start` is where the line end is, `end` where the next line starts. CR LF is one line
// end, a CR or an LF alone another.
template <class F>
void forEachLineEnd(const char* p, size_t n, F&& f) {
  size_t next = 0;  // bytes before it belong to a line end already met (the LF of a CR LF)
  for (size_t from = 0; from < n; from += 64)
    for (uint64_t bits = bytesAmong<'\n', '\r'>(p, from, n); bits; bits &= bits - 1) {
      const size_t i = from + static_cast<size_t>(std::countr_zero(bits));
      if (i < next) continue;
      next = i + (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n' ? 2 : 1);
      f(i, next);
    }
}

}  // namespace gelva

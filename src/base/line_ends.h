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

#include "base/speed_measures.h"

namespace gelva {

// The bytes among the 64 from `from` (those before `n`) that are one of `Chars`: bit k is set
// for byte from + k. Sixteen bytes are compared at once where the processor can.
template <char... Chars>
uint64_t bytesAmong(const char* p, size_t from, size_t n) {
  uint64_t bits = 0;
#if defined(__SSE2__)
  static const bool simd = speedMeasureOn(SpeedMeasure::LineEnds);
  if (from + 64 <= n && simd) {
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

// How many bytes the line end at `i` takes: two for CR LF, one for a CR or an LF alone.
inline size_t lineEndLength(const char* p, size_t i, size_t n) {
  return p[i] == '\r' && i + 1 < n && p[i + 1] == '\n' ? 2 : 1;
}

// Calls f(i) for each byte among the first `n` that is one of `Chars`, in order, from `next`
// on: f returns where the walk goes on, the bytes before it being passed over (the LF of a CR
// LF). Returns where the walk stopped.
template <char... Chars, class F>
size_t forEachByteAmong(const char* p, size_t n, size_t next, F&& f) {
  for (size_t from = 0; from < n; from += 64)
    for (uint64_t bits = bytesAmong<Chars...>(p, from, n); bits; bits &= bits - 1)
      if (const size_t i = from + static_cast<size_t>(std::countr_zero(bits)); i >= next) next = f(i);
  return next;
}

// Calls f(start, end) for each line end of the text, from its first byte to the end of the
// text: `start` is where the line end is, `end` where the next line starts. CR LF is one line
// end, a CR or an LF alone another.
template <class F>
void forEachLineEnd(const char* p, size_t n, F&& f) {
  forEachByteAmong<'\n', '\r'>(p, n, 0, [&](size_t i) {
    const size_t next = i + lineEndLength(p, i, n);
    f(i, next);
    return next;
  });
}

}  // namespace gelva

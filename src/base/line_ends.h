#pragma once
// Finding the line ends of a text (CR or LF) fast: most of a file is the text of its lines.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gelva {

// The first CR or LF from `i` on, or `n`. Eight bytes at a time while none of them is below
// 14, as CR (13) and LF (10) are.
inline size_t nextLineEnd(const char* p, size_t i, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  for (; i + 8 <= n; i += 8) {
    uint64_t block;
    std::memcpy(&block, p + i, 8);
    if (((block - 14 * kOnes) & ~block & kHigh) == 0) continue;
    for (size_t k = 0; k < 8; ++k)
      if (p[i + k] == '\n' || p[i + k] == '\r') return i + k;
  }
  while (i < n && p[i] != '\n' && p[i] != '\r') ++i;
  return i;
}

}  // namespace gelva

#include "base/windows1252.h"

#include <ostream>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gelva {
namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte unassigned.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when malformed.
size_t decodeOne(std::string_view text, size_t i, char32_t& cp) {
  const auto b0 = static_cast<uint8_t>(text[i]);
  size_t len = 0;
  if (b0 < 0x80) { cp = b0; return 1; }
  if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
  else return 0;
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<uint8_t>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

namespace {

// Bytes from `i` on that are ASCII: sixty-four at a time with the processor's vector
// instructions where it has them (a result file is mostly ASCII, and its whole text is looked
// at on its way in), else thirty-two, then eight.
size_t asciiRunEnd(std::string_view bytes, size_t i) {
#if defined(__SSE2__)
  const char* p = bytes.data();
  auto load = [p](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)); };
  while (i + 64 <= bytes.size()) {
    const __m128i a = load(i), b = load(i + 16), c = load(i + 32), d = load(i + 48);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) break;
    i += 64;
  }
  for (; i + 16 <= bytes.size(); i += 16)
    if (const int high = _mm_movemask_epi8(load(i)))
      return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(high)));
#else
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  while (i + 32 <= bytes.size()) {
    uint64_t block[4];
    std::memcpy(block, bytes.data() + i, sizeof block);
    if ((block[0] | block[1] | block[2] | block[3]) & kHighBits) break;
    i += 32;
  }
  while (i + 8 <= bytes.size()) {
    uint64_t block;
    std::memcpy(&block, bytes.data() + i, 8);
    if (block & kHighBits) break;
    i += 8;
  }
#endif
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

// Calls `ascii` with each run of ASCII and `other` with each code page byte of the rest.
template <typename Ascii, typename Other>
void encodeWindows1252(std::string_view utf8, Ascii ascii, Other other) {
  for (size_t i = 0; i < utf8.size();) {
    const size_t run = asciiRunEnd(utf8, i);
    if (run > i) {
      ascii(utf8.substr(i, run - i));
      i = run;
      continue;
    }
    char32_t cp = 0;
    size_t len = decodeOne(utf8, i, cp);
    if (len == 0) {  // not UTF-8: keep the byte as it is
      other(utf8[i]);
      ++i;
      continue;
    }
    i += len;
    if (cp >= 0xA0 && cp <= 0xFF) {
      other(static_cast<char>(cp));
      continue;
    }
    char mapped = '?';
    for (size_t k = 0; k < kHigh.size(); ++k) {
      if (kHigh[k] != 0 && kHigh[k] == cp) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    other(mapped);
  }
}

}  // namespace

std::string toWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  encodeWindows1252(utf8, [&](std::string_view run) { out += run; }, [&](char c) { out += c; });
  return out;
}

void writeWindows1252(std::ostream& out, std::string_view utf8) {
  encodeWindows1252(
      utf8, [&](std::string_view run) { out.write(run.data(), static_cast<std::streamsize>(run.size())); },
      [&](char c) { out.put(c); });
}

std::string charactersOutsideWindows1252(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const size_t len = decodeOne(utf8, i, cp);
    if (len == 0) {  // not UTF-8: written as it is
      ++i;
      continue;
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) continue;
    bool mapped = false;
    for (char32_t high : kHigh) mapped = mapped || (high != 0 && high == cp);
    const std::string c = utf8Of(cp);
    if (!mapped && out.find(c) == std::string::npos) out += c;
  }
  return out;
}

namespace {

// The UTF-8 form of each byte from 0x80 on.
struct Utf8Form {
  char bytes[3] = {};
  uint8_t size = 0;
};

constexpr std::array<Utf8Form, 128> kUtf8OfHighBytes = [] {
  std::array<Utf8Form, 128> forms{};
  for (size_t b = 0x80; b <= 0xFF; ++b) {
    char32_t c = b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b);
    if (c == 0) c = 0xFFFD;
    Utf8Form& f = forms[b - 0x80];
    if (c < 0x800) {
      f.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
      f.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
      f.size = 2;
    } else {
      f.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
      f.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      f.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
      f.size = 3;
    }
  }
  return forms;
}();

size_t utf8Growth(std::string_view bytes) {
  size_t growth = 0;
  for (size_t i = asciiRunEnd(bytes, 0); i < bytes.size(); i = asciiRunEnd(bytes, i + 1))
    growth += kUtf8OfHighBytes[static_cast<uint8_t>(bytes[i]) - 0x80].size - 1u;
  return growth;
}

// Where the run of ASCII that ends at `end` starts, eight bytes at a time.
size_t asciiRunStart(const char* bytes, size_t end) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  while (end >= 8) {
    uint64_t block;
    std::memcpy(&block, bytes + end - 8, 8);
    if (block & kHighBits) break;
    end -= 8;
  }
  while (end > 0 && static_cast<unsigned char>(bytes[end - 1]) < 0x80) --end;
  return end;
}

// Writes the UTF-8 form of the `n` code-page bytes at `bytes` into `out`, which holds `n` +
// `growth` bytes, from the end backwards: `out` may be `bytes` itself, each byte being read
// before anything is written over it. What comes before the first byte above 0x7F does not
// move.
void expandFromEnd(const char* bytes, size_t n, char* out, size_t growth) {
  size_t from = n, to = n + growth;
  while (to != from) {  // bytes above 0x7F remain before `from`
    const size_t start = asciiRunStart(bytes, from);
    to -= from - start;
    std::memmove(out + to, bytes + start, from - start);
    from = start - 1;
    const Utf8Form& f = kUtf8OfHighBytes[static_cast<uint8_t>(bytes[from]) - 0x80];
    to -= f.size;
    std::memcpy(out + to, f.bytes, f.size);
  }
  if (out != bytes) std::memcpy(out, bytes, from);
}

// Appends the UTF-8 form of the code-page bytes: runs of ASCII whole, each other byte by its
// form.
void appendFromWindows1252(std::string& out, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t run = asciiRunEnd(bytes, i);
    out.append(bytes.data() + i, run - i);
    if (run == bytes.size()) break;
    const Utf8Form& f = kUtf8OfHighBytes[static_cast<uint8_t>(bytes[run]) - 0x80];
    out.append(f.bytes, f.size);
    i = run + 1;
  }
}

}  // namespace

std::string fromWindows1252(std::string_view bytes) {
  // Room reserved, not filled: the text's memory is written once, as the decoding goes.
  std::string out;
  out.reserve(bytes.size() + utf8Growth(bytes));
  appendFromWindows1252(out, bytes);
  return out;
}

void decodeWindows1252InPlace(std::string& bytes) {
  const size_t n = bytes.size(), growth = utf8Growth(bytes);
  if (growth == 0) return;
  bytes.resize(n + growth);  // the one time the text grows
  expandFromEnd(bytes.data(), n, bytes.data(), growth);
}

std::string utf8Of(char32_t c) {
  std::string out;
  appendUtf8(out, c);
  return out;
}

std::string nameText(std::string_view bytes) {
  return isValidUtf8(bytes) ? std::string(bytes) : fromWindows1252(bytes);
}

size_t utf8Length(std::string_view bytes, size_t i) {
  char32_t cp = 0;
  return i < bytes.size() ? decodeOne(bytes, i, cp) : 0;
}

bool isValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    if (const size_t end = asciiRunEnd(bytes, i); end > i) {
      i = end;
      continue;
    }
    char32_t cp = 0;
    size_t len = decodeOne(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::string decodeFileText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (isValidUtf8(bytes)) return std::string(bytes);
  return fromWindows1252(bytes);
}

std::string decodeFileText(std::string&& bytes) {
  const size_t mark = std::string_view(bytes).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const bool utf8 = isValidUtf8(std::string_view(bytes).substr(mark));
  bytes.erase(0, mark);
  if (!utf8) decodeWindows1252InPlace(bytes);
  return std::move(bytes);
}


size_t windows1252Growth(std::string_view bytes) { return utf8Growth(bytes); }

void widenWindows1252(char* bytes, size_t n, size_t growth) {
  if (growth > 0) expandFromEnd(bytes, n, bytes, growth);
}

Utf8Scan scanUtf8(std::string_view bytes) {
  Utf8Scan scan;
  size_t i = 0;
  while ((i = asciiRunEnd(bytes, i)) < bytes.size()) {
    char32_t cp = 0;
    if (const size_t len = decodeOne(bytes, i, cp)) {
      scan.beyondAscii = true;
      i += len;
      continue;
    }
    // A lead byte whose following bytes, all there is of them, continue it.
    const auto lead = static_cast<uint8_t>(bytes[i]);
    const size_t len = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    scan.cut = len > bytes.size() - i;
    for (size_t k = i + 1; scan.cut && k < bytes.size(); ++k)
      scan.cut = (static_cast<uint8_t>(bytes[k]) & 0xC0) == 0x80;
    break;
  }
  scan.valid = i;
  return scan;
}

}  // namespace gelva

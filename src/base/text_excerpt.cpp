#include "base/text_excerpt.h"

namespace gelva {

namespace {

// The length of the UTF-8 character that starts at `i`, or 0 when the bytes there are none.
size_t characterLength(std::string_view t, size_t i, char32_t& c) {
  const auto b = [&t](size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char lead = b(i);
  size_t n = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) n = 2, c = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3, c = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4, c = lead & 0x07;
  else return 0;
  if (i + n > t.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are no characters.
  if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

bool shown(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFFFD; }

}  // namespace

std::string excerpt(std::string_view text, size_t maxCharacters) {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    if (count == maxCharacters) return out + "…";
    char32_t c = 0;
    const size_t n = characterLength(text, i, c);
    if (n != 0 && shown(c)) out.append(text.substr(i, n));
    else out += '?';
    i += n != 0 ? n : 1;
    ++count;
  }
  return out;
}

}  // namespace gelva

#include "printing/text_cut.h"

#include <algorithm>

#include "printing/canvas.h"

namespace gelva::printing {
namespace {
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

std::string firstCharacters(std::string_view text, size_t n) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!startsCharacter(text[i])) continue;
    if (count == n) return std::string(text.substr(0, i));
    ++count;
  }
  return std::string(text);
}

size_t characterCount(std::string_view text) {
  size_t n = 0;
  for (char c : text)
    if (startsCharacter(c)) ++n;
  return n;
}

std::string fitText(Canvas& c, std::string_view text, double width, double smallest) {
  // Half points down: a step too small to see costs a measure, one too large wastes room.
  constexpr double kStep = 0.5;
  while (c.TextWidth(text) > width && c.font.size - kStep >= smallest) c.setFontSize(c.font.size - kStep);
  if (c.TextWidth(text) <= width) return std::string(text);
  // The most characters that fit, sought by halves: a text grows with every character, and a
  // long one (a damaged listing's line) is not measured once per character.
  size_t fits = 0, over = characterCount(text);
  while (over - fits > 1) {
    const size_t n = fits + (over - fits) / 2;
    (c.TextWidth(firstCharacters(text, n)) <= width ? fits : over) = n;
  }
  return firstCharacters(text, fits);
}

}  // namespace gelva::printing

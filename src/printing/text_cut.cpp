#include "printing/text_cut.h"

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

}  // namespace gelva::printing

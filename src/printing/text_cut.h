#pragma once
// Cuts of printed texts by characters, not bytes, so an accented letter is never split.
#include <string>
#include <string_view>

namespace gelva::printing {

// The first n characters of a UTF-8 text (the whole text when shorter).
std::string firstCharacters(std::string_view text, size_t n);
// Number of characters of a UTF-8 text.
size_t characterCount(std::string_view text);

}  // namespace gelva::printing

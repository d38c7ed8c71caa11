#pragma once
// Cuts of printed texts by characters, not bytes, so an accented letter is never split.
#include <string>
#include <string_view>

namespace gelva::printing {

class Canvas;

// The first n characters of a UTF-8 text (the whole text when shorter).
std::string firstCharacters(std::string_view text, size_t n);
// Number of characters of a UTF-8 text.
size_t characterCount(std::string_view text);

// A text for a cell `width` wide: the canvas's font size is brought down, no lower than
// `smallest` points, until the text fits; a text still too wide is cut by characters. The
// canvas keeps the size found; the text to print is returned.
inline constexpr double kSmallestFittedSize = 5;
std::string fitText(Canvas& canvas, std::string_view text, double width, double smallest = kSmallestFittedSize);

}  // namespace gelva::printing

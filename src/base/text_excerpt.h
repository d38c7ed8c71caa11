#pragma once
// A piece of a file's text quoted in a message: a line of a damaged or foreign file may be
// thousands of bytes long and hold control codes, so a message quotes only its start.
#include <cstddef>
#include <string>
#include <string_view>

namespace gelva {

inline constexpr size_t kLongueurExtrait = 40;

// At most `maxCharacters` characters of `text`, followed by "…" when it is longer; a character
// that cannot be shown (a control code, a byte that is no UTF-8 character, U+FFFD) becomes "?".
std::string excerpt(std::string_view text, size_t maxCharacters = kLongueurExtrait);

}  // namespace gelva

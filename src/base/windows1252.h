#pragma once
// Windows-1252, the code page of every file GELVA writes. Text inside the program is UTF-8.
#include <iosfwd>
#include <string>
#include <string_view>

namespace gelva {

// UTF-8 to Windows-1252; a character the code page lacks becomes "?".
std::string toWindows1252(std::string_view utf8);
// The characters of a UTF-8 text that the code page lacks, each once, in order of first use:
// those that toWindows1252 turns into "?".
std::string charactersOutsideWindows1252(std::string_view utf8);
// The same, written to a stream.
void writeWindows1252(std::ostream& out, std::string_view utf8);
// Windows-1252 to UTF-8 (the five unassigned codes map to U+FFFD).
std::string fromWindows1252(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);
// The length of the UTF-8 character at `bytes[i]`, 0 when the bytes there are not one.
size_t utf8Length(std::string_view bytes, size_t i);
// The UTF-8 bytes of one character.
std::string utf8Of(char32_t c);
// A file name as text: its bytes when they are UTF-8, else what they read as in the code page
// (a name unpacked from a Windows archive).
std::string nameText(std::string_view bytes);
// The reading rule: valid UTF-8 is taken as UTF-8, anything else as Windows-1252.
std::string decodeFileText(std::string_view bytes);
// The same for bytes no longer needed: UTF-8 keeps their buffer, a large file being copied
// once less.
std::string decodeFileText(std::string&& bytes);

}  // namespace gelva

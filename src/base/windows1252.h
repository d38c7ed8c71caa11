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
// The same, decoding the bytes where they are: a large file's text is not copied whole once more.
void decodeWindows1252InPlace(std::string& bytes);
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

// Pieces of the reading rule for a text decoded where its bytes lie (base/file_text.h).
// How far `bytes` are UTF-8, whether what follows may be a character cut by their end, and
// whether they hold characters above ASCII.
struct Utf8Scan {
  size_t valid = 0;
  bool cut = false;
  bool beyondAscii = false;
};
Utf8Scan scanUtf8(std::string_view bytes);
// How many bytes longer the UTF-8 form of these code-page bytes is.
size_t windows1252Growth(std::string_view bytes);
// Widens the `n` code-page bytes at `bytes` to UTF-8 where they lie; the memory holds `growth`
// (windows1252Growth) more bytes after them.
void widenWindows1252(char* bytes, size_t n, size_t growth);

}  // namespace gelva

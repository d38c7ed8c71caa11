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

// The reading rule applied to a file's bytes given a block at a time, into `text` (empty at
// first): a large file read through a small block is decoded on its way in and written once,
// where it stays. Gives what decodeFileText gives the whole bytes.
class FileTextDecoder {
 public:
  explicit FileTextDecoder(std::string& text) : text_(text) {}
  // The size of the file, when known: the text is given room for the whole file widened from
  // Windows-1252 as soon as its bytes are found to be that, so that it is not moved to larger
  // memory, copied whole, in the middle of a large file.
  void expect(size_t bytes) { expected_ = bytes; }
  void add(std::string_view bytes);
  // After the last block.
  void finish();

 private:
  // The first bytes, less a byte order mark, taken; then those held so far.
  void start(std::string_view first);
  void startFromHeld();
  void take(std::string_view bytes);
  void takeUtf8(std::string_view bytes);
  void takeWindows1252(std::string_view bytes);
  void turnWindows1252();

  std::string& text_;
  size_t expected_ = 0;
  // The first bytes while too few to tell a byte order mark, then the start of a character a
  // block's end cut.
  std::string held_;
  bool started_ = false;
  bool windows1252_ = false;
  bool beyondAscii_ = false;  // characters above ASCII taken as UTF-8 so far
};

}  // namespace gelva

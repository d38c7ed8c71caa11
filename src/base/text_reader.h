#pragma once
// Reading a text file line by line: whole lines (CR LF, LF or CR ends), lines of fields
// (the line splitter `Lit_Ligne_Champs`) and list input of single items.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/champs.h"
#include "base/file_error.h"
#include "base/line_ends.h"

namespace gelva {

class TextReader {
 public:
  TextReader() = default;
  // From text already decoded to UTF-8.
  explicit TextReader(std::string_view text);
  // Reads and decodes a file (UTF-8 when valid, Windows-1252 otherwise).
  static std::optional<TextReader> open(const std::filesystem::path& path, FileError* error);

  bool atEnd() const { return next_ >= lines_.size(); }
  // Whole line: false at the end, with `line` emptied.
  bool readLine(std::string& line);
  // Whole line, the empty text at the end.
  std::string readLine();
  // The line splitter: never fails; at the end of the file one empty field.
  Champs Lit_Ligne_Champs();
  // List input of one item: leading blanks skipped, a text ends at a comma or the line end,
  // a number also at a blank; quoted texts keep their blanks. Empty at the end of the file.
  std::string readItemText();
  double readItemNumber();

  // Line number of the next line to read, counted from 1.
  size_t lineNumber() const { return next_ + 1; }
  size_t lineCount() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Splits a text into lines at CR LF, LF or CR; a last line without end counts.
  static std::vector<std::string> splitLines(std::string_view text);
  // The same lines handed one by one to `f`, as views into `text`.
  template <typename F>
  static void forEachLine(std::string_view text, F&& f) {
    size_t start = 0;
    forEachLineEnd(text.data(), text.size(), [&](size_t end, size_t next) {
      f(text.substr(start, end - start));
      start = next;
    });
    if (start < text.size()) f(text.substr(start));
  }

 private:
  std::string readItem(bool number);

  std::vector<std::string> lines_;
  size_t next_ = 0;
  // List input can leave the rest of a line pending.
  std::optional<std::string> pending_;
};

}  // namespace gelva

#pragma once
// Whole-file reads and writes. A file the user keeps is replaced whole (FileReplacement), so
// a failed save never leaves half a file; result files are written over in place (OutputFile).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/fd_output.h"
#include "base/file_error.h"
#include "base/file_text.h"

namespace gelva {

class TextWriter;

std::optional<std::string> readFileBytes(const std::filesystem::path& path, FileError* error);
// The file's text, read straight into memory of its own (base/file_text.h); a file that cannot
// be read gives nothing and its error.
std::optional<FileText> readText(const std::filesystem::path& path, FileError* error);
// The file's text, as decodeFileText reads it (a copy of readText's, base/file_text.h).
std::optional<std::string> readFileText(const std::filesystem::path& path, FileError* error);
FileError writeFileBytes(const std::filesystem::path& path, std::string_view bytes);
FileError writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The writer's content in Windows-1252, as a replacement writes it.
std::function<void(std::ostream&)> windows1252Of(const TextWriter& writer);
// The writer's content in Windows-1252.
FileError saveText(const std::filesystem::path& path, const TextWriter& writer, bool atomic = true);

// A file written over in place: opened without being emptied, written through stream(), then
// cut to the length written by finish(). Emptying a file makes the file system send it to the
// disk at once when it is closed, and result files are written several times in a
// calculation. Errors name the file, a full disk as such.
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Unfinished, a file that was written to is cut as finish() would; one that was not keeps
  // what it held.
  ~OutputFile();

  // The error of the opening; nothing may be written after one.
  const FileError& error() const { return error_; }
  std::ostream& stream() { return out_; }
  // Writes what is buffered, cuts the file to what was written and closes it; the first error met.
  FileError finish();

 private:
  std::filesystem::path path_;
  int openError_ = 0;
  int fd_;
  FdOutput buffer_;
  std::ostream out_;
  FileError error_;
  bool finished_ = false;
};

}  // namespace gelva

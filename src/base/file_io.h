#pragma once
// Whole-file reads and writes. A file the user keeps is written to a temporary file beside
// it and renamed over the old one, so a failed save never leaves half a file.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace gelva {

class TextWriter;

std::optional<std::string> readFileBytes(const std::filesystem::path& path, FileError* error);
FileError writeFileBytes(const std::filesystem::path& path, std::string_view bytes);
FileError writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The writer's content in Windows-1252.
FileError saveText(const std::filesystem::path& path, const TextWriter& writer, bool atomic = true);

// A file written over in place: opened without being emptied, written through stream(), then
// cut to the length written by finish(). Emptying a file makes the file system send it to the
// disk at once when it is closed, and result files are written several times in a
// calculation. Errors name `shown` (the file the user chose, not a temporary one on its way).
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& path);
  OutputFile(const std::filesystem::path& path, const std::filesystem::path& shown);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Unfinished, a file that was written to is cut as finish() would; one that was not keeps
  // what it held.
  ~OutputFile();

  // The error of the opening; nothing may be written after one.
  const FileError& error() const { return error_; }
  std::ostream& stream() { return out_; }
  // Cuts the file to what was written and closes it; the first error met.
  FileError finish();

 private:
  std::filesystem::path path_;
  std::filesystem::path shown_;
  std::ofstream out_;
  FileError error_;
  bool finished_ = false;
};

}  // namespace gelva

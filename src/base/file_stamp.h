#pragma once
// What tells one state of a file from another without reading it: its size and the time it
// was last written.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace gelva {

struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;

  bool operator==(const FileStamp&) const = default;
  // Nothing when the file cannot be looked at (it is not there).
  static std::optional<FileStamp> of(const std::filesystem::path& path);
};

}  // namespace gelva

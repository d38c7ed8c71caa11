#pragma once
// What tells one state of a file from another: the file itself (device and inode), its size,
// and its modification and change times to the nanosecond. A program can set a file's
// modification time at will, but not its change time, which any write or rename moves on.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace gelva {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since the epoch
  std::int64_t changed = 0;   // nanoseconds since the epoch

  bool operator==(const FileIdentity&) const = default;

  // The file `path` names (a link is followed); nothing when there is none.
  static std::optional<FileIdentity> of(const std::filesystem::path& path);
};

}  // namespace gelva

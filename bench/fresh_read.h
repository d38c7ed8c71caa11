#pragma once
// The baseline of a large file's reading: its bytes read into one buffer of fresh memory (never
// zero-filled first), as memory above the size the heap keeps for reuse comes from the system.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace gelva::bench {

inline size_t freshRead(const std::filesystem::path& path) {
  const size_t size = std::filesystem::file_size(path);
  const auto bytes = std::make_unique_for_overwrite<char[]>(size);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, bytes.get() + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  return done;
}

}  // namespace gelva::bench

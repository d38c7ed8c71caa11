#pragma once
// Tells the files a program run wrote from those that stood there before it. Before the run,
// the identity of every file under each name (letter case aside) is recorded; afterwards a name
// counts as written only when a file under it is not one of those recorded. An old file, or
// one dated ahead by the clock of the machine it came from, never counts.
#include <filesystem>
#include <optional>
#include <vector>

#include "base/file_identity.h"

namespace gelva {

class WrittenFiles {
 public:
  explicit WrittenFiles(std::vector<std::filesystem::path> files);
  // The first of the files that the run did not write; nothing when it wrote them all.
  std::optional<std::filesystem::path> firstNotWritten() const;
  // Every file now under the names watched that the run wrote, as it is named on disk.
  std::vector<std::filesystem::path> written() const;

 private:
  struct Watched {
    std::filesystem::path path;
    std::vector<FileIdentity> before;
  };
  std::vector<Watched> watched_;
};

}  // namespace gelva

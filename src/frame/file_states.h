#pragma once
// The state of a set of files as they stand on disk, every file under each name whatever its
// letter case: what a run left, or what a window read, tells a later removal, replacement or
// addition by comparing two of them.
#include <filesystem>
#include <vector>

#include "base/file_identity.h"

namespace gelva {

class FileStates {
 public:
  FileStates() = default;
  // The files as they stand now.
  static FileStates of(const std::vector<std::filesystem::path>& files);

  // Each name had a file when the states were taken.
  bool allThere() const;
  // The files still stand as they did: none gone, none replaced, none added under a name.
  bool stand(const std::vector<std::filesystem::path>& files) const { return of(files) == *this; }
  bool operator==(const FileStates&) const = default;

 private:
  std::vector<std::vector<FileIdentity>> states_;
};

}  // namespace gelva

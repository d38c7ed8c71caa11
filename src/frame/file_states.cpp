/*
 * Takes, for each name given, the sorted identities of the files found under it, so that two
 * states compare member by member. A name without a file keeps an empty list, which holds its
 * place and is what allThere looks for.
 */
#include "frame/file_states.h"

#include <algorithm>

#include "base/paths.h"

namespace gelva {

FileStates FileStates::of(const std::vector<std::filesystem::path>& files) {
  FileStates out;
  for (const auto& f : files) {
    std::vector<FileIdentity> under;
    for (const auto& file : filesNamedNoCase(f))
      if (auto identity = FileIdentity::of(file)) under.push_back(*identity);
    // In a fixed order, whatever order the folder lists them in.
    std::sort(under.begin(), under.end(), [](const FileIdentity& a, const FileIdentity& b) {
      return a.device != b.device ? a.device < b.device : a.inode < b.inode;
    });
    out.states_.push_back(std::move(under));
  }
  return out;
}

bool FileStates::allThere() const {
  return std::all_of(states_.begin(), states_.end(), [](const auto& s) { return !s.empty(); });
}

}  // namespace gelva

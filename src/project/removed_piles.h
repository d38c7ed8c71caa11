#pragma once
// The side files a module's removal left on disk: no longer the project's piles, so that the
// module added again finds none of them, and removed by the next save that writes the project
// without them. Nothing on disk changes at the removal: a project left without saving keeps
// them, as its file still holds the module.
#include <set>
#include <string>

namespace gelva {

class RemovedPiles {
 public:
  // The side file `file` (as it stands) is no longer the project's.
  void add(const std::string& file) { files_.insert(file); }
  // `file` was written again with a pile of the project: its own once more.
  void keep(const std::string& file) { files_.erase(file); }
  bool holds(const std::string& file) const { return files_.count(file) != 0; }
  bool empty() const { return files_.empty(); }
  const std::set<std::string>& files() const { return files_; }
  void clear() { files_.clear(); }

 private:
  std::set<std::string> files_;
};

}  // namespace gelva

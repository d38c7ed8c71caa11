#include "base/written_files.h"

#include <algorithm>

#include "base/paths.h"

namespace gelva {

namespace {
std::vector<FileIdentity> identitiesNamed(const std::filesystem::path& path) {
  std::vector<FileIdentity> found;
  for (const auto& file : filesNamedNoCase(path))
    if (auto identity = FileIdentity::of(file)) found.push_back(*identity);
  return found;
}
}  // namespace

WrittenFiles::WrittenFiles(std::vector<std::filesystem::path> files) {
  for (auto& path : files) watched_.push_back({path, identitiesNamed(path)});
}

std::optional<std::filesystem::path> WrittenFiles::firstNotWritten() const {
  for (const Watched& w : watched_) {
    const std::vector<FileIdentity> now = identitiesNamed(w.path);
    const bool written = std::any_of(now.begin(), now.end(), [&](const FileIdentity& f) {
      return std::find(w.before.begin(), w.before.end(), f) == w.before.end();
    });
    if (!written) return w.path;
  }
  return std::nullopt;
}

}  // namespace gelva

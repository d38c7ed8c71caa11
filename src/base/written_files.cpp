/*
 * Compares file identities taken in the constructor with those found when a query is made. The
 * object must therefore be built before the run and asked after it; each query looks at the disk
 * again.
 */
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

bool recorded(const std::vector<FileIdentity>& before, const FileIdentity& f) {
  return std::find(before.begin(), before.end(), f) != before.end();
}
}  // namespace

WrittenFiles::WrittenFiles(std::vector<std::filesystem::path> files) {
  for (auto& path : files) watched_.push_back({path, identitiesNamed(path)});
}

std::optional<std::filesystem::path> WrittenFiles::firstNotWritten() const {
  for (const Watched& w : watched_) {
    const std::vector<FileIdentity> now = identitiesNamed(w.path);
    const bool written =
        std::any_of(now.begin(), now.end(), [&](const FileIdentity& f) { return !recorded(w.before, f); });
    if (!written) return w.path;
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> WrittenFiles::written() const {
  std::vector<std::filesystem::path> out;
  for (const Watched& w : watched_)
    for (const auto& file : filesNamedNoCase(w.path))
      if (auto identity = FileIdentity::of(file); identity && !recorded(w.before, *identity)) out.push_back(file);
  return out;
}

}  // namespace gelva

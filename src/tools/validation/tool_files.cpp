/*
 * Remembers which files the tool wrote, keyed by normalised path, with the identity each had when
 * recorded. Every ownership question compares that identity with the file's present one, so a file
 * changed by someone else stops counting without being removed from the map.
 */
#include "tools/validation/tool_files.h"

#include "base/paths.h"

namespace gelva::validation {

namespace fs = std::filesystem;

namespace {
fs::path key(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  // Normalising is purely textual, so a file already deleted still gets its key and can be
  // forgotten.
  return (ec ? file : absolute).lexically_normal();
}
}  // namespace

void ToolFiles::startRun() { std::erase_if(files_, [](const auto& entry) { return entry.second.runResult; }); }

void ToolFiles::recordRun(const WrittenFiles& watched) {
  for (const fs::path& file : watched.written()) record(file, true);
}

void ToolFiles::recordWritten(const fs::path& file) { record(file, false); }

void ToolFiles::record(const fs::path& file, bool runResult) {
  // A file whose identity cannot be read is not recorded. Recording a known path again replaces
  // both its identity and its kind.
  if (auto identity = FileIdentity::of(file)) files_[key(file)] = {*identity, runResult};
}

void ToolFiles::forget(const fs::path& file) { files_.erase(key(file)); }

const ToolFiles::Own* ToolFiles::ownAs(const fs::path& file) const {
  const auto it = files_.find(key(file));
  if (it == files_.end()) return nullptr;
  const auto identity = FileIdentity::of(file);
  return identity && *identity == it->second.identity ? &it->second : nullptr;
}

bool ToolFiles::isOwn(const fs::path& file) const { return ownAs(file) != nullptr; }

bool ToolFiles::isRunResult(const fs::path& file) const {
  const Own* own = ownAs(file);
  return own && own->runResult;
}

fs::path ToolFiles::foreignFile(const fs::path& file) const {
  // A run's result is never replaced by a report or a marked copy.
  for (const fs::path& existing : filesNamedNoCase(file)) {
    const Own* own = ownAs(existing);
    if (!own || own->runResult) return existing;
  }
  return {};
}

}  // namespace gelva::validation

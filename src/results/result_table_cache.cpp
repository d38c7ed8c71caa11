#include "results/result_table_cache.h"

namespace gelva::results {

std::shared_ptr<const ResultTable> ResultTableCache::table(const std::filesystem::path& path, FileError* error) {
  if (error) *error = {};
  // Taken before the read: a file written during it differs at the next call.
  const std::optional<FileStamp> stamp = FileStamp::of(path);
  if (!stamp) {
    entries_.erase(path);
    // The error a read reports.
    return std::make_shared<const ResultTable>(Lit_Sections_Resultats(path, error));
  }
  auto it = entries_.find(path);
  if (it != entries_.end() && it->second.stamp == *stamp) return it->second.table;
  FileError readError;
  auto read = std::make_shared<const ResultTable>(Lit_Sections_Resultats(path, &readError));
  if (error) *error = readError;
  if (readError) {
    entries_.erase(path);
    return read;
  }
  entries_[path] = {*stamp, read};
  return read;
}

}  // namespace gelva::results

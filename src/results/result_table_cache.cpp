#include "results/result_table_cache.h"

namespace gelva::results {

const ResultTable& ResultTableCache::table(const std::filesystem::path& path, FileError* error) {
  if (error) *error = {};
  // Taken before the read: a file written during it differs at the next call.
  const std::optional<FileStamp> stamp = FileStamp::of(path);
  if (!stamp) {
    entries_.erase(path);
    empty_ = Lit_Sections_Resultats(path, error);  // the error a read reports
    return empty_;
  }
  auto it = entries_.find(path);
  if (it != entries_.end() && it->second.stamp == *stamp) return it->second.table;
  FileError readError;
  ResultTable read = Lit_Sections_Resultats(path, &readError);
  if (error) *error = readError;
  if (readError) {
    entries_.erase(path);
    empty_ = std::move(read);
    return empty_;
  }
  Entry& e = entries_[path];
  e = {*stamp, std::move(read)};
  return e.table;
}

}  // namespace gelva::results

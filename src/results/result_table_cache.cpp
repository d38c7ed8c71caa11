#include "results/result_table_cache.h"

namespace gelva::results {
namespace fs = std::filesystem;

const ResultTable& ResultTableCache::table(const fs::path& path, FileError* error) {
  if (error) *error = {};
  std::error_code sizeError, timeError;
  // Taken before the read: a file written during it differs at the next call.
  const std::uintmax_t size = fs::file_size(path, sizeError);
  const fs::file_time_type time = fs::last_write_time(path, timeError);
  if (sizeError || timeError) {
    entries_.erase(path);
    empty_ = Lit_Sections_Resultats(path, error);  // the error a read reports
    return empty_;
  }
  auto it = entries_.find(path);
  if (it != entries_.end() && it->second.size == size && it->second.time == time) return it->second.table;
  FileError readError;
  ResultTable read = Lit_Sections_Resultats(path, &readError);
  if (error) *error = readError;
  if (readError) {
    entries_.erase(path);
    empty_ = std::move(read);
    return empty_;
  }
  Entry& e = entries_[path];
  e = {size, time, std::move(read)};
  return e.table;
}

}  // namespace gelva::results

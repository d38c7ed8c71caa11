#pragma once
// The result tables a window reads again and again as the user steps through them: each kept
// as parsed and read again only when its file's size or time has changed, so a step costs what
// the section shown costs. A file that has gone gives an empty table, as a fresh read does.
#include <filesystem>
#include <map>
#include <memory>

#include "base/file_error.h"
#include "base/file_stamp.h"
#include "results/result_sections.h"

namespace gelva::results {

class ResultTableCache {
 public:
  // The table the path names, as Lit_Sections_Resultats reads it; never null. What holds the
  // pointer keeps the table, even once the cache has let it go.
  std::shared_ptr<const ResultTable> table(const std::filesystem::path& path, FileError* error = nullptr);
  // Lets every table go.
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const ResultTable> table;
  };
  std::map<std::filesystem::path, Entry> entries_;
};

}  // namespace gelva::results

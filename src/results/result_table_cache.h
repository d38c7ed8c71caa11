#pragma once
// The result tables a window reads again and again as the user steps through them: each kept
// as parsed and read again only when its file's size or time has changed, so a step costs what
// the section shown costs. A file that has gone gives an empty table, as a fresh read does.
#include <filesystem>
#include <map>

#include "base/file_error.h"
#include "base/file_stamp.h"
#include "results/result_sections.h"

namespace gelva::results {

class ResultTableCache {
 public:
  // The table the path names, as Lit_Sections_Resultats reads it. The reference holds until
  // the next call.
  const ResultTable& table(const std::filesystem::path& path, FileError* error = nullptr);

 private:
  struct Entry {
    FileStamp stamp;
    ResultTable table;
  };
  std::map<std::filesystem::path, Entry> entries_;
  ResultTable empty_;
};

}  // namespace gelva::results

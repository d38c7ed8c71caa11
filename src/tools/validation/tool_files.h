#pragma once
// The files the validation tool wrote: the result files of its last run, and the reports and
// marked copies of its comparisons since its window opened. The tool writes, replaces or
// removes no other file of either folder (the references a promotion replaces aside). A file
// stays the tool's only as long as it is as the tool left it.
#include <filesystem>
#include <map>
#include <vector>

#include "base/file_identity.h"
#include "base/written_files.h"

namespace gelva::validation {

class ToolFiles {
 public:
  // A new run: the result files of the runs before it are the tool's no more.
  void startRun();
  // The result files a calculation wrote, among those `watched` before it.
  void recordRun(const WrittenFiles& watched);
  // A report or marked copy the tool has just written.
  void recordWritten(const std::filesystem::path& file);
  void forget(const std::filesystem::path& file);

  // The file under this name (letter case aside) is one the tool wrote, unchanged since.
  bool isOwn(const std::filesystem::path& file) const;
  bool isRunResult(const std::filesystem::path& file) const;
  // Where a report or a marked copy is to be written: empty when no file bears this name
  // (letter case aside), or only a report or marked copy of the tool's; else the file that
  // stands in the way.
  std::filesystem::path foreignFile(const std::filesystem::path& file) const;

 private:
  struct Own {
    FileIdentity identity;
    bool runResult = false;
  };
  const Own* ownAs(const std::filesystem::path& file) const;
  void record(const std::filesystem::path& file, bool runResult);
  std::map<std::filesystem::path, Own> files_;
};

}  // namespace gelva::validation

#pragma once
// A file the user keeps, replaced whole. The new content goes to a temporary file created fresh
// beside the file (a name no file has yet, never followed if it is a link), written through its
// own handle and flushed to disk; only then is it renamed over the file. A failure at any step
// removes the temporary and leaves the old file as it was.
//
// Saving over a file keeps its permissions, owner and group; a symbolic link is followed to the
// file it names, which is the one replaced, and the link stays. Temporaries that a save ended by
// a crash left beside the file are removed by the next save, once no program holds them and
// they are not brand new.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "base/file_error.h"

namespace gelva {

class FileReplacement {
 public:
  // `path` is the file the user chose: errors name it, never the temporary.
  explicit FileReplacement(std::filesystem::path path);
  ~FileReplacement();  // a temporary that was not put in place is removed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Writes the new content into a fresh temporary file beside the file replaced.
  FileError write(const std::function<void(std::ostream&)>& content);
  // Flushes the content to disk and renames it over the file.
  FileError commit();

  // The file that the rename replaces: `path`, or the file its links lead to.
  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& chosen() const { return chosen_; }

 private:
  friend FileError commitTogether(const std::vector<FileReplacement*>& files, const std::filesystem::path& marker);
  FileError sync();
  FileError rename();
  void discard();

  std::filesystem::path chosen_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

// Puts several written replacements in place together, in the order given, under a lock on the
// first one's folder so that two programs saving the same files never mix their files. Every file
// gets one modification time, later than that of every file replaced: files saved together
// carry the same time. Stops at the first failure.
//
// `marker` (when given) is created, and made durable, before the first file is put in place and
// removed once the last one is: found later, it tells that the files may not all be of one save
// (a save stopped between two renames). A save that fails before any rename removes it too.
FileError commitTogether(const std::vector<FileReplacement*>& files, const std::filesystem::path& marker = {});

// The temporaries beside `path` (or the file its links lead to) that saves wrote and never put
// in place, oldest first: a save stopped by a crash left them, and the next save removes them.
std::vector<std::filesystem::path> unplacedReplacements(const std::filesystem::path& path);

}  // namespace gelva

#pragma once
// The program folder and where the files the program writes for the user live.
#include <filesystem>
#include <string>
#include <vector>

namespace gelva {

// The folder of the running executable.
std::filesystem::path executableFolder();

// Files the program writes for the user (settings, history, colours) go to the program
// folder when it is writable, else to $XDG_CONFIG_HOME/gelva (default ~/.config/gelva).
class UserFiles {
 public:
  explicit UserFiles(std::filesystem::path programFolder);
  // Where a file named `name` is read from: the configuration folder's copy when it exists.
  std::filesystem::path readPath(const std::string& name) const;
  // Where it is written (the configuration folder is created when needed).
  std::filesystem::path writePath(const std::string& name) const;
  const std::filesystem::path& programFolder() const { return program_; }
  static std::filesystem::path configFolder();

 private:
  std::filesystem::path program_;
};

// True when a file can be created in `folder`.
bool isWritableFolder(const std::filesystem::path& folder);

// Every entry of the folder whose name is the path's file name, letter case aside.
std::vector<std::filesystem::path> filesNamedNoCase(const std::filesystem::path& path);

// Case-insensitive lookup of a file name in a folder ("x.A01" finds "x.a01");
// the exact path when nothing matches.
std::filesystem::path findFileNoCase(const std::filesystem::path& path);

}  // namespace gelva

#pragma once
// The program folder and where the files the program writes for the user live.
#include <filesystem>
#include <string>
#include <string_view>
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

// Every entry of the folder whose name is the path's file name, letter case aside, in name order.
std::vector<std::filesystem::path> filesNamedNoCase(const std::filesystem::path& path);

// Case-insensitive lookup of a file name in a folder ("x.A01" finds "x.a01");
// the exact path when nothing matches.
std::filesystem::path findFileNoCase(const std::filesystem::path& path);

// A path read back from one of our Windows-1252 text files (the history): its UTF-8 form when a
// file bears that name, else the code-page bytes the file holds when a file bears those (a name
// that is not UTF-8, unpacked from a Windows archive); else the UTF-8 form.
std::string pathOnDisk(const std::string& text);

// The names of the files in `folder` ending in `extension` (".gvx", letter case aside) that are
// not UTF-8, in their order: the file dialogs cannot show them.
std::vector<std::string> namesNotUtf8(const std::filesystem::path& folder, std::string_view extension);

}  // namespace gelva

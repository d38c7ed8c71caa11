#pragma once
// A throw-away program folder for tests of files the program reads and writes, with its own
// configuration folder (XDG_CONFIG_HOME) and the current folder restored afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "scratch_folder.h"

namespace gelva::testing {

class ScratchProgramFolder {
 public:
  ScratchProgramFolder() : root_(folder_.path()) {
    std::filesystem::create_directories(root_ / "program");
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfig_ = old;
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    oldCurrent_ = std::filesystem::current_path();
  }
  ~ScratchProgramFolder() {
    std::error_code ec;
    std::filesystem::current_path(oldCurrent_, ec);
    if (oldConfig_)
      ::setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  ScratchProgramFolder(const ScratchProgramFolder&) = delete;
  ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;

  std::filesystem::path program() const { return root_ / "program"; }
  // The configuration folder the program falls back to (not created until written).
  std::filesystem::path config() const { return root_ / "config" / "gelva"; }
  std::filesystem::path root() const { return root_; }

  // Writes `bytes` at `relative` under the program folder, creating its folders.
  std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const {
    return writeAt(program() / relative, bytes);
  }
  static std::filesystem::path writeAt(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    if (gelva::FileError e = gelva::writeFileBytes(path, bytes)) throw std::runtime_error(e.description);
    return path;
  }
  static std::string read(const std::filesystem::path& path) {
    return gelva::readFileBytes(path, nullptr).value_or("<missing>");
  }
  // Another program's copy of the file put in its place: the same size, its last nonzero
  // digit changed.
  static void replaceByHand(const std::filesystem::path& path) {
    std::string t = read(path);
    const size_t k = t.find_last_of("123456789");
    if (k == std::string::npos) throw std::runtime_error("no digit to change in " + path.string());
    t[k] = t[k] == '9' ? '8' : static_cast<char>(t[k] + 1);
    std::filesystem::remove(path);
    writeAt(path, t);
  }

 private:
  ScratchFolder folder_;  // first made, last removed
  std::filesystem::path root_;
  std::optional<std::string> oldConfig_;
  std::filesystem::path oldCurrent_;
};

}  // namespace gelva::testing

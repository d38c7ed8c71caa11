/*
 * Settles where the program's files are read and written, and finds files whose names on disk
 * differ from the given text in letter case or encoding. Reads prefer a copy in the user's
 * configuration folder, and writes choose the place where the next read will look. Failed lookups
 * give a fallback path or a shorter list instead of a filesystem exception.
 */
#include "base/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/windows1252.h"

namespace gelva {
namespace fs = std::filesystem;

fs::path executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

UserFiles::UserFiles(fs::path programFolder) : program_(std::move(programFolder)) {}

// A variable set but empty counts as unset. With neither variable the result is
// /tmp/.config/gelva; the folder is not created here.
fs::path UserFiles::configFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "gelva";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / ".config" / "gelva";
}

fs::path UserFiles::readPath(const std::string& name) const {
  std::error_code ec;
  fs::path config = configFolder() / name;
  if (fs::exists(config, ec)) return config;
  return program_ / name;
}

fs::path UserFiles::writePath(const std::string& name) const {
  if (isWritableFolder(program_)) {
    // The configuration folder's copy would hide this one when read: keep it in step.
    std::error_code ec;
    fs::path config = configFolder() / name;
    if (!fs::exists(config, ec)) return program_ / name;
    return config;
  }
  // A failed creation is not reported: it shows when the caller opens the returned path.
  std::error_code ec;
  fs::create_directories(configFolder(), ec);
  return configFolder() / name;
}

// Creating an entry in a folder takes both write and search permission; a missing folder gives
// false.
bool isWritableFolder(const fs::path& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::vector<fs::path> filesNamedNoCase(const fs::path& path) {
  std::vector<fs::path> found;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const std::string wanted = lower(path.filename().string());
  std::error_code ec;
  // An error midway ends the walk and keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (lower(it->path().filename().string()) == wanted) found.push_back(it->path());
  // The folder's order is the file system's: the same file is found whatever it is.
  std::sort(found.begin(), found.end());
  return found;
}

// The exact name wins; among several others the first in sorted order, "A.txt" before "a.TXT".
// Without a match the path comes back unchanged.
fs::path findFileNoCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  const std::vector<fs::path> found = filesNamedNoCase(path);
  return found.empty() ? path : found.front();
}

// "é" is C3 A9 in UTF-8 but the single byte E9 in Windows-1252, so a name stored the second way is
// found only by its converted bytes.
std::string pathOnDisk(const std::string& text) {
  std::error_code ec;
  if (text.empty() || fs::exists(text, ec)) return text;
  const std::string bytes = toWindows1252(text);
  return bytes != text && fs::exists(bytes, ec) ? bytes : text;
}

std::vector<std::string> namesNotUtf8(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The length test must come first: the suffix comparison below would otherwise start before
    // the name's beginning.
    if (name.size() < extension.size() || isValidUtf8(name)) continue;
    const auto same = [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    const bool matches =
        std::equal(extension.begin(), extension.end(), name.end() - std::ptrdiff_t(extension.size()), same);
    if (matches) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace gelva

#include "fuzz_support.h"

#include <unistd.h>

namespace gelva::fuzz {
namespace fs = std::filesystem;

namespace {
struct Folder {
  fs::path path;
  Folder() {
    path = fs::temp_directory_path() / ("gelva-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};
}  // namespace

const fs::path& scratchFolder() {
  static Folder folder;
  return folder.path;
}

fs::path putFile(const std::string& name, std::string_view bytes) {
  const fs::path path = scratchFolder() / name;
  if (FileError e = writeFileBytes(path, bytes)) {
    std::fputs(("cannot write " + path.string() + ": " + e.description + "\n").c_str(), stderr);
    std::abort();
  }
  return path;
}

std::vector<std::string_view> splitFiles(std::string_view input, size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const size_t at = input.find(kFileSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kFileSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

fs::path putPart(const std::vector<std::string_view>& parts, size_t i, const std::string& name) {
  if (i < parts.size()) return putFile(name, parts[i]);
  const fs::path path = scratchFolder() / name;
  std::error_code ec;
  fs::remove(path, ec);
  return path;
}

void finding(const char* what) {
  std::fputs(("FINDING: " + std::string(what) + "\n").c_str(), stderr);
  std::abort();
}

}  // namespace gelva::fuzz

#pragma once
// A fresh folder of its own under the system's temporary folder, removed with its content
// afterwards: several test runs share the machine, so no test uses a fixed name.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "fixture_files.h"

namespace gelva::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    static std::atomic<int> counter{0};
    static const unsigned salt = std::random_device{}();
    do {
      path_ = std::filesystem::temp_directory_path() / ("gelva-test-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(salt) + "-" + std::to_string(counter++));
    } while (!std::filesystem::create_directories(path_));
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void putBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string fixture(const std::string& relative) { return fixtureBytes(relative); }

// Every file of a folder by name, with its bytes, but the locks a running copy holds there.
inline std::map<std::string, std::string> folderFiles(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() != ".lock") out[e.path().filename().string()] = fileBytes(e.path());
  return out;
}

}  // namespace gelva::testing

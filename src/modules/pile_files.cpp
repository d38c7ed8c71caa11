#include "modules/pile_files.h"

#include <filesystem>
#include <system_error>

#include "project/project_names.h"

namespace gelva {

namespace {
constexpr int kPiles = 10;
}  // namespace

FileError removePileFiles(const std::string& base, std::string_view extension) {
  for (int pile = 1; pile <= kPiles; ++pile) {
    const std::filesystem::path file = sideFileName(base, pile, extension);
    std::error_code ec;
    if (!std::filesystem::remove(file, ec) && ec && ec != std::errc::no_such_file_or_directory)
      return fileErrorFor(file, ec.value());
  }
  return {};
}

}  // namespace gelva

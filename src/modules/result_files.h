#pragma once
// The result files the calculations leave beside their input: the kinds the clean-up dialog
// lists, the wildcard patterns that find them, and their deletion.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gelva::modules {

struct ResultFileKind {
  int textEntry;         // interface text that starts the item's label
  std::string_view tail; // fixed text after it
  std::string_view pattern;  // masks separated by ";" deciding what is listed
};

// All modules first, then by result letter A to H.
extern const std::array<ResultFileKind, 9> kResultFileKinds;

// Whether a file name matches one of the pattern's masks ("*" any run, "?" one character),
// letter case aside.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The regular files of `folder` matching the pattern, in name order; none when the folder
// cannot be read.
std::vector<std::string> matchingFiles(const std::filesystem::path& folder, std::string_view pattern);

// Deletes the files in order and returns those still there afterwards, each once, so the
// user can be told; a name listed twice is not left when its first deletion succeeded.
std::vector<std::string> deleteFiles(const std::vector<std::string>& paths);

}  // namespace gelva::modules

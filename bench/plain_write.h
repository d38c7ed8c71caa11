#pragma once
// The yardstick of the benchmark: writing given bytes to files with a plain stream.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gelva::bench {

using FileBytes = std::vector<std::pair<std::filesystem::path, std::string>>;

// The bytes of the files, as a calculation left them.
FileBytes readFiles(const std::vector<std::filesystem::path>& paths);
// Writes each file's bytes under `folder` with std::ofstream.
void writePlain(const FileBytes& files, const std::filesystem::path& folder);

}  // namespace gelva::bench

/*
 * Loads whole files into memory as pairs of name and bytes, then writes such pairs into a folder,
 * so that the writing can be timed without the reading.
 */
#include "plain_write.h"

#include <fstream>
#include <iterator>

namespace gelva::bench {

FileBytes readFiles(const std::vector<std::filesystem::path>& paths) {
  FileBytes out;
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    // Only the file name is kept, so two paths with the same name would end in one file.
    out.emplace_back(p.filename(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return out;
}

void writePlain(const FileBytes& files, const std::filesystem::path& folder) {
  for (const auto& [name, bytes] : files) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace gelva::bench

/*
 * Goes through the folder once, keeping the first match for each known name, then picks by the
 * order of kHelpNames, not that of the listing.
 */
#include "frame/help_file.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace gelva::app {

namespace {
std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return s;
}
// In order of preference: forms the desktop's viewers read first.
constexpr const char* kHelpNames[] = {"aide_gelva.html", "aide_gelva.pdf", "aide_gelva.hlp"};
}  // namespace

std::optional<std::filesystem::path> findHelpFile(const std::filesystem::path& programFolder) {
  std::optional<std::filesystem::path> found[std::size(kHelpNames)];
  std::error_code ec;
  // A folder that cannot be read ends the loop without throwing; matches found before the error
  // still count.
  for (std::filesystem::directory_iterator it(programFolder, ec), end; !ec && it != end; it.increment(ec)) {
    // Its own error code: an entry that cannot be examined is skipped without ending the listing.
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::string name = lowered(it->path().filename().string());
    for (size_t k = 0; k < std::size(kHelpNames); ++k)
      if (name == kHelpNames[k] && !found[k]) found[k] = it->path();
  }
  for (const auto& f : found)
    if (f) return f;
  return std::nullopt;
}

}  // namespace gelva::app

/*
 * Finds result files by wildcard and deletes them. matchingFiles walks one folder without
 * descending and tests each name with matchesPattern, which splits the pattern at ";" and gives
 * each mask to matchesMask. deleteFiles works on the paths it is handed and joins no folder to
 * them, whereas matchingFiles returns bare names.
 */
#include "modules/result_files.h"

#include <algorithm>
#include <system_error>

namespace gelva::modules {

const std::array<ResultFileKind, 9> kResultFileKinds{{
    {624, " (*.?li *.?01 *.?02 *.?03 *.?04)", "*.?li;*.?01;*.?02;*.?03;*.?04"},
    {182, " (*.Ali *.A01 *.A02)", "*.Ali;*.A01;*.A02;*.A03"},
    {26, "(*.Bli *.B01 *.B02 *.B03 *.B04)", "*.Bli;*.B01;*.B02;*.B03;*.B04"},
    {183, " (*.Cli *.C01 *.C02)", "*.Cli;*.C01;*.C02;*.C03"},
    {27, "(*.Dli *.D01 *.D02)", "*.Dli;*.D01;*.D02;*.D03"},
    {625, "(*.Eli *.E01 *.E02)", "*.eli;*.E01;*.E02;*.E03"},
    {28, " (*.Fli *.F01 *.F02)", "*.Fli;*.F01;*.F02;*.F03"},
    {29, " (*.Gli *.G01 *.G02)", "*.Gli;*.G01;*.G02;*.G03"},
    {30, " (*.Hli *.H01 *.H02)", "*.Hli;*.H01;*.H02;*.H03"},
}};

namespace {
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Iterative wildcard match with one back-tracking point per "*".
bool matchesMask(std::string_view name, std::string_view mask) {
  size_t n = 0, m = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      star = m++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // A mismatch after a "*" makes that star take one character more and restarts the mask just
      // behind it. With "*.?li" and "a.b.Ali", the first dot leads to "l" against ".", so the star
      // grows until it covers "a.b" and the rest fits.
      m = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}
}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  while (true) {
    const size_t end = pattern.find(';');
    const std::string_view mask = pattern.substr(0, end);
    // An empty mask, as a trailing ";" leaves, is passed over and matches nothing.
    if (!mask.empty() && matchesMask(name, mask)) return true;
    if (end == std::string_view::npos) return false;
    pattern.remove_prefix(end + 1);
  }
}

std::vector<std::string> matchingFiles(const std::filesystem::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::string name = it->path().filename().string();
    if (matchesPattern(name, pattern)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> deleteFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> left;
  for (const std::string& p : paths) {
    std::error_code ec;
    std::filesystem::remove(p, ec);
    // What counts is whether the file still exists, not what remove reported: a path already gone
    // is no failure.
    if (std::filesystem::exists(p, ec) && std::find(left.begin(), left.end(), p) == left.end()) left.push_back(p);
  }
  return left;
}

}  // namespace gelva::modules

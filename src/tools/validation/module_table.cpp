/*
 * Joins a short local list of captions and numbered-table counts with the module descriptors to
 * give one row per module. Both sources are read with the same index, so their orders must agree.
 * The joined table is built on the first call, then shared read-only, and listing extensions are
 * looked up in it by module number, which counts from 1.
 */
#include "tools/validation/module_table.h"

#include <cctype>

namespace gelva::validation {
namespace {

struct Row {
  std::string_view caption;
  int numberedTables;  // result tables x01.. moved beside the listing
};

// In module order; the other columns come from the module descriptors.
constexpr std::array<Row, kModuleCount> kRows = {{
    {"Calvorin", 2},
    {"Dorima", 2},
    {"Haliko", 4},
    {"Joraven", 2},
    {"Quendra", 0},
    {"Sartovine", 2},
    {"TarVelo", 0},
    {"WindAxel", 2},
}};

ValidationModule makeRow(int k) {
  const ModuleDescriptor& d = kModules[static_cast<size_t>(k)];
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(d.resultLetter)));
  ValidationModule m{k, kRows[static_cast<size_t>(k)].caption, d.id, "*." + std::string(d.extension), "", "",
                     d.solver, {}};
  m.listingExtension = std::string(1, letter) + "li";
  m.listingPattern = "*." + m.listingExtension;
  m.resultExtensions.push_back(m.listingExtension);
  // Letter a with a count of 2 adds a01 and a02 after ali; a count of 0 leaves the listing alone.
  // The fixed 0 keeps extensions at three characters only up to a count of 9.
  for (int t = 1; t <= kRows[static_cast<size_t>(k)].numberedTables; ++t)
    m.resultExtensions.push_back(std::string(1, letter) + "0" + std::to_string(t));
  return m;
}

}  // namespace

const std::array<ValidationModule, kModuleCount>& Table_Modules_Validation() {
  static const std::array<ValidationModule, kModuleCount> table = [] {
    std::array<ValidationModule, kModuleCount> t;
    for (int k = 0; k < kModuleCount; ++k) t[static_cast<size_t>(k)] = makeRow(k);
    return t;
  }();
  return table;
}

std::string Extension_Listing(int moduleNumber) {
  if (moduleNumber < 1 || moduleNumber > kModuleCount) return {};
  return Table_Modules_Validation()[static_cast<size_t>(moduleNumber - 1)].listingExtension;
}

}  // namespace gelva::validation

/*
 * Builds the names of a module's result files from the project base, pile and load file, and looks
 * them up on disk; `stem` gives the part up to the dot, the letter and ending follow.
 */
#include "results/result_names.h"

#include <cctype>
#include <string_view>

#include "base/paths.h"
#include "results/module_numbers.h"

namespace gelva::results {
namespace {

// For JORAVEN, base "pont", pile 2 and load file "ch1" give "pont_2_ch1." for a table but
// "pont_2." for the listing.
std::string stem(const ResultFiles& f, bool table) {
  std::string s = f.projectBase.string();
  if (f.module == kHaliko || f.module == kJoraven) s += "_" + std::to_string(f.pile);
  if (table && f.module == kJoraven && !f.loadFile.empty()) s += "_" + f.loadFile;
  return s + ".";
}

}  // namespace

char resultLetter(int module) {
  const auto id = moduleOfNumber(module);
  return id ? moduleInfo(*id).resultLetter : '\0';
}

std::filesystem::path ResultFiles::tableName(int number) const {
  // Table 3 becomes "03"; 12 stays as it is.
  std::string digits = std::to_string(number);
  if (digits.size() < 2) digits.insert(0, "0");
  return stem(*this, true) + resultLetter(module) + digits;
}

std::filesystem::path ResultFiles::listingName() const {
  char letter = resultLetter(module);
  if (module == kDorima) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return stem(*this, false) + letter + "li";
}

std::filesystem::path ResultFiles::table(int number) const { return findFileNoCase(tableName(number)); }

std::filesystem::path ResultFiles::listing() const { return findFileNoCase(listingName()); }

}  // namespace gelva::results

/*
 * Builds the side-file name of each pile from the project's base name and keeps the ones found on
 * disk, so the list follows pile order and may skip numbers.
 */
#include "modules/pile_files.h"

#include <filesystem>
#include <system_error>

#include "base/number_forms.h"
#include "project/pile_count.h"
#include "project/project_names.h"
#include "project/projet.h"

namespace gelva {

std::vector<std::string> pileFilesOf(const Projet& projet, std::string_view extension) {
  std::vector<std::string> files;
  if (Trim(projet.Chemin_Projet).empty()) return files;
  const std::string base = baseName(projet.Chemin_Projet);
  for (int pile = 1; pile <= kNbPieux; ++pile) {
    const std::string file = pileFileOf(base, pile, extension);
    // With an error code, a file that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) files.push_back(file);
  }
  return files;
}

}  // namespace gelva

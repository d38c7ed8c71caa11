/*
 * Derives the project's paths from one file path, keeps its module sections in slots and empties
 * its data. setPath, Efface_Projet and resetModules each change a separate part, so opening
 * another project needs all three.
 */
#include "project/projet.h"

#include <filesystem>

#include "project/project_names.h"
#include "project/section_factories.h"

namespace gelva {

Projet::Projet() {
  // section() dereferences its slot without a test, so the slots are filled from the start.
  for (const auto& m : kModules) sections_[static_cast<size_t>(moduleIndex(m.id))] = placeholderSection(m.id);
}

void Projet::setPath(const std::string& chemin) {
  Chemin_Projet = chemin;
  Chemin_Ouverture = chemin;
  Repertoire_Projet = folderOf(chemin);
  Fichier_Base = databaseFileOf(chemin);
}

std::unique_ptr<ModuleSection> Projet::replaceSection(std::unique_ptr<ModuleSection> section) {
  if (!section) return nullptr;
  auto& slot = sections_[static_cast<size_t>(moduleIndex(section->module()))];
  // After the swap section is the former one, now the caller's; references taken earlier through
  // section() still point to it.
  std::swap(slot, section);
  return section;
}

std::vector<ModuleId> Projet::modulesToShow() const {
  std::vector<ModuleId> shown;
  // A pile without layer, which its side file holds, is shown too.
  for (ModuleId id : kDisplayOrder)
    if (isPresent(id) || (section(id).currentPile() > 0 && !section(id).blankPile())) shown.push_back(id);
  return shown;
}

std::vector<ModuleId> Projet::modulesLeftOut() const {
  std::vector<ModuleId> left;
  for (const auto& m : kModules)
    if (section(m.id).holdsDataLeftOut()) left.push_back(m.id);
  return left;
}

// savedContent is left alone: until markSaved runs, hasUnsavedChanges compares with the earlier
// content.
void Projet::Efface_Projet(std::string_view nomIndependante) {
  Base.efface(nomIndependante);
  liensPieux.efface();
  Numero_Affaire.clear();
  Titre_Projet.clear();
  Commentaire1.clear();
  Commentaire2.clear();
  Unites_Projet = 1000;
  partlyRead = false;
  removedPiles.clear();
  pendingPiles.clear();
}

void Projet::resetModules() {
  for (ModuleId id : kResetOrder) section(id).startAfresh();
}

std::string baseName(const std::string& chemin) {
  const size_t n = chemin.size();
  // "/a/pont.gvx" gives "/a/pont"; "/x.a/b" stays whole because a "/" follows the dot, and
  // "/a/.gvx" because nothing precedes it.
  if (n > 4 && chemin[n - 4] == '.' && chemin.find('/', n - 3) == std::string::npos && chemin[n - 5] != '/')
    return chemin.substr(0, n - 4);
  return chemin;
}

std::string databaseFileOf(const std::string& chemin) {
  return chemin.empty() ? std::string(".gvb") : companionFile(baseName(chemin), ".gvb");
}

std::string folderOf(const std::string& chemin) {
  return std::filesystem::path(chemin).parent_path().string();
}

}  // namespace gelva

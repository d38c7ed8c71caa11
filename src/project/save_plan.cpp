#include "project/save_plan.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "base/file_io.h"
#include "project/current_pile.h"
#include "project/pile_count.h"
#include "project/project_names.h"
#include "project/projet.h"

namespace gelva {
namespace fs = std::filesystem;

namespace {
// The modules that keep piles in side files.
constexpr ModuleId kPileModules[] = {ModuleId::Joraven, ModuleId::Haliko};

bool stands(const std::string& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

}  // namespace

SavePlan planSave(const Projet& projet, const std::string& target) {
  SavePlan plan;
  plan.project = companionFile(target, "");
  plan.database = databaseFileOf(plan.project);
  const bool itsFile = !projet.Chemin_Projet.empty() && samePlace(plan.project, projet.Chemin_Projet);
  const std::string base = baseName(plan.project);
  const std::string before = projet.Chemin_Projet.empty() ? std::string() : baseName(projet.Chemin_Projet);
  plan.otherBase = before.empty() || !samePlace(before, base);
  const std::string claimant = companionFile(base, ".gvx");
  plan.ownNames = itsFile && (!stands(claimant) || samePlace(claimant, plan.project));

  // The piles a switch left go where the save writes, from their texts.
  const auto pending = [&projet, &base](ModuleId id, int pile) -> std::optional<SavePlan::Side> {
    if (!projet.pendingPiles.text(id, pile)) return std::nullopt;
    return SavePlan::Side{std::string(), pileFileOf(base, pile, moduleInfo(id).extension), true, id, pile};
  };
  if (!plan.otherBase) {
    for (const auto& [key, text] : projet.pendingPiles.all()) plan.sides.push_back(*pending(key.first, key.second));
    const auto written = [&plan](const std::string& file) {
      return std::any_of(plan.sides.begin(), plan.sides.end(),
                         [&file](const SavePlan::Side& side) { return samePlace(side.to, file); });
    };
    for (const std::string& file : projet.removedPiles.files())
      if (stands(file) && !written(file)) plan.sides.push_back({std::string(), file});
  } else {
    for (int pile = 1; pile <= kNbPieux; ++pile)
      for (ModuleId id : kPileModules) {
        if (auto side = pending(id, pile)) {
          plan.sides.push_back(*side);
          continue;
        }
        const std::string_view extension = moduleInfo(id).extension;
        const std::string to = pileFileOf(base, pile, extension);
        std::string from = before.empty() ? std::string() : pileFileOf(before, pile, extension);
        if (!from.empty() && (!stands(from) || projet.removedPiles.holds(from))) from.clear();
        if (from.empty() && !stands(to)) continue;
        plan.sides.push_back({from, to, false, id, pile});
      }
  }

  if (plan.otherBase) plan.results = resultFilesUnder(base);

  if (!itsFile && stands(plan.project)) plan.replaced.push_back(plan.project);
  if (stands(plan.database)) plan.replaced.push_back(plan.database);
  for (const SavePlan::Side& side : plan.sides) {
    if (side.from.empty() && !side.pending)
      plan.removed.push_back(side.to);
    else if (stands(side.to))
      plan.replaced.push_back(side.to);
    else if (side.pending && itsFile && !plan.ownNames)
      plan.created.push_back(side.to);
  }
  plan.removed.insert(plan.removed.end(), plan.results.begin(), plan.results.end());
  if (itsFile && !plan.ownNames) {
    // A copy under another extension writes that project's database and the side files of
    // its piles without layer: each is named, standing or not.
    if (!stands(plan.database)) plan.created.push_back(plan.database);
    for (ModuleId id : pilesOutsideProject(projet)) {
      const std::string file = currentPileFile(projet, id);
      (stands(file) ? plan.replaced : plan.created).push_back(file);
    }
  }
  return plan;
}

void addRunFiles(SavePlan& plan, const std::vector<std::string>& files) {
  if (plan.ownNames) return;
  const auto named = [&plan](const std::string& file) {
    for (const std::vector<std::string>* list : {&plan.replaced, &plan.created})
      for (const std::string& f : *list)
        if (samePlace(f, file)) return true;
    return false;
  };
  for (const std::string& file : files)
    if (!file.empty() && !named(file)) (stands(file) ? plan.replaced : plan.created).push_back(file);
}

FileError carrySides(Projet& projet, const SavePlan& plan) {
  FileError first;
  for (const SavePlan::Side& side : plan.sides) {
    if (side.pending) continue;  // written from its text next
    std::error_code ec;
    if (!side.from.empty() && fs::copy_file(side.from, side.to, fs::copy_options::overwrite_existing, ec)) continue;
    const int copyError = ec.value();
    fs::remove(side.to, ec);  // not this project's pile, or a copy that did not go through
    if (side.from.empty()) continue;
    // The pile is not lost with its copy: its text waits for the next save, and every reader
    // of its side file reads it there, not what the target holds. The pile shown is the
    // module's data, which the save writes already.
    if (side.pile != projet.section(side.module).currentPile())
      if (const std::optional<std::string> bytes = readFileBytes(side.from, nullptr))
        projet.pendingPiles.put(side.module, side.pile, *bytes);
    if (!first) first = fileErrorFor(side.to, copyError ? copyError : EIO);
  }
  for (const std::string& file : plan.results) {
    std::error_code ec;
    fs::remove(file, ec);
  }
  // The piles removed under the name left stay there, that project's; under this one, those whose
  // removal failed are still not the project's.
  if (plan.otherBase) {
    projet.removedPiles.clear();
    return first;
  }
  const std::set<std::string> left = projet.removedPiles.files();
  for (const std::string& file : left)
    if (!stands(file)) projet.removedPiles.keep(file);
  return first;
}

FileError writePendingPiles(Projet& projet, const SavePlan& plan) {
  FileError first;
  for (const SavePlan::Side& side : plan.sides) {
    const std::string* text = side.pending ? projet.pendingPiles.text(side.module, side.pile) : nullptr;
    if (!text) continue;
    FileError e = plan.otherBase ? FileError{} : setUnreadPileAside(projet, side.module, side.pile, side.to);
    if (!e) e = writeFileAtomic(side.to, *text);
    if (e) {
      if (!first) first = e;
      continue;
    }
    // Written again with a pile of the project: its own once more.
    projet.removedPiles.keep(side.to);
    projet.pendingPiles.drop(side.module, side.pile);
  }
  return first;
}

}  // namespace gelva

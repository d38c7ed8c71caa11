#include "project/save_plan.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "project/current_pile.h"
#include "project/project_names.h"
#include "project/projet.h"

namespace gelva {
namespace fs = std::filesystem;

namespace {
constexpr int kPiles = 10;
// The modules that keep piles in side files, by their files' extension.
constexpr const char* kPileExtensions[] = {"jrv", "hlo"};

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

  if (!plan.otherBase) {
    for (const std::string& file : projet.removedPiles.files())
      if (stands(file)) plan.sides.push_back({std::string(), file});
  } else {
    for (int pile = 1; pile <= kPiles; ++pile)
      for (const char* extension : kPileExtensions) {
        const std::string to = pileFileOf(base, pile, extension);
        std::string from = before.empty() ? std::string() : pileFileOf(before, pile, extension);
        if (!from.empty() && (!stands(from) || projet.removedPiles.holds(from))) from.clear();
        if (from.empty() && !stands(to)) continue;
        plan.sides.push_back({from, to});
      }
  }

  if (plan.otherBase) plan.results = resultFilesUnder(base);

  if (!itsFile && stands(plan.project)) plan.replaced.push_back(plan.project);
  if (stands(plan.database)) plan.replaced.push_back(plan.database);
  for (const SavePlan::Side& side : plan.sides) {
    if (side.from.empty())
      plan.removed.push_back(side.to);
    else if (stands(side.to))
      plan.replaced.push_back(side.to);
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

void carrySides(Projet& projet, const SavePlan& plan) {
  for (const SavePlan::Side& side : plan.sides) {
    std::error_code ec;
    if (!side.from.empty() && fs::copy_file(side.from, side.to, fs::copy_options::overwrite_existing, ec)) continue;
    fs::remove(side.to, ec);  // not this project's pile, or a copy that did not go through
  }
  for (const std::string& file : plan.results) {
    std::error_code ec;
    fs::remove(file, ec);
  }
  // The piles removed under the name left stay there, that project's; under this one, those whose
  // removal failed are still not the project's.
  if (plan.otherBase) {
    projet.removedPiles.clear();
    return;
  }
  const std::set<std::string> left = projet.removedPiles.files();
  for (const std::string& file : left)
    if (!stands(file)) projet.removedPiles.keep(file);
}

}  // namespace gelva

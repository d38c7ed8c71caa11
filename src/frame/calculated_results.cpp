/*
 * Keeps the solver runs in memory and answers from them whether result files on disk still belong
 * to given data. note records a run with the states its files have at that moment; current and
 * inAnotherUnit match its fields, then call stands, which looks at the disk again for each run
 * that matches. Disowned files are held apart, by identity, and those two do not consult them.
 */
#include "frame/calculated_results.h"

#include <algorithm>
#include <system_error>

#include "base/paths.h"
#include "project/project_names.h"

namespace gelva {

void CalculatedResults::note(int module, std::string projet, int unites, std::string donnees,
                             std::vector<std::filesystem::path> fichiers) {
  // Done before fichiers is moved from below. Two runs write the same files only when their lists
  // hold equal paths in the same order.
  std::erase_if(runs_, [&](const Run& r) { return r.module == module && r.fichiers == fichiers; });
  Run run{module, std::move(projet), unites, std::move(donnees), std::move(fichiers), {}};
  run.etats = FileStates::of(run.fichiers);
  runs_.push_back(std::move(run));
}

// An empty list would pass both other tests, so a run without files is refused first.
bool CalculatedResults::Run::stands() const { return !fichiers.empty() && etats.allThere() && etats.stand(fichiers); }

bool CalculatedResults::current(int module, std::string_view projet, int unites, std::string_view donnees) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) {
    return r.module == module && r.projet == projet && r.unites == unites && r.donnees == donnees && r.stands();
  });
}

bool CalculatedResults::inAnotherUnit(int module, std::string_view projet, int unites,
                                      const std::vector<std::filesystem::path>& lus) const {
  const auto parmiLus = [&lus](const Run& r) {
    if (lus.empty()) return true;
    // With ec, a pair that cannot be compared counts as no match instead of throwing.
    std::error_code ec;
    for (const auto& f : r.fichiers)
      for (const auto& l : lus)
        if (std::filesystem::equivalent(f, l, ec)) return true;
    return false;
  };
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) {
    return r.module == module && r.projet == projet && r.unites != unites && r.stands() && parmiLus(r);
  });
}

void CalculatedResults::disown(const std::vector<std::filesystem::path>& fichiers) {
  for (const auto& f : fichiers)
    for (const auto& file : filesNamedNoCase(f))
      if (auto identity = FileIdentity::of(file)) disowned_.push_back(*identity);
}

bool CalculatedResults::disowned(const std::filesystem::path& fichier) const {
  for (const auto& file : filesNamedNoCase(fichier))
    if (auto identity = FileIdentity::of(file);
        identity && std::find(disowned_.begin(), disowned_.end(), *identity) != disowned_.end())
      return true;
  return false;
}

std::vector<std::filesystem::path> CalculatedResults::resultFilesUnder(const std::filesystem::path& base) {
  const std::vector<std::string> files = gelva::resultFilesUnder(base.string());
  return {files.begin(), files.end()};
}

}  // namespace gelva

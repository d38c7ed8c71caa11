#include "frame/calculated_results.h"

#include <algorithm>

#include "base/paths.h"

namespace gelva {

namespace {
// Every file under each name, letter case aside, in a fixed order.
std::vector<std::vector<FileIdentity>> etatsDe(const std::vector<std::filesystem::path>& fichiers) {
  std::vector<std::vector<FileIdentity>> out;
  for (const auto& f : fichiers) {
    std::vector<FileIdentity> sous;
    for (const auto& file : filesNamedNoCase(f))
      if (auto identity = FileIdentity::of(file)) sous.push_back(*identity);
    std::sort(sous.begin(), sous.end(), [](const FileIdentity& a, const FileIdentity& b) {
      return a.device != b.device ? a.device < b.device : a.inode < b.inode;
    });
    out.push_back(std::move(sous));
  }
  return out;
}
}  // namespace

void CalculatedResults::note(int module, std::string projet, std::string donnees,
                             std::vector<std::filesystem::path> fichiers) {
  std::erase_if(runs_, [&](const Run& r) { return r.module == module && r.fichiers == fichiers; });
  Run run{module, std::move(projet), std::move(donnees), std::move(fichiers), {}};
  run.etats = etatsDe(run.fichiers);
  runs_.push_back(std::move(run));
}

bool CalculatedResults::current(int module, std::string_view projet, std::string_view donnees) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) {
    return r.module == module && r.projet == projet && r.donnees == donnees && !r.fichiers.empty() &&
           std::all_of(r.etats.begin(), r.etats.end(), [](const auto& e) { return !e.empty(); }) &&
           etatsDe(r.fichiers) == r.etats;
  });
}

}  // namespace gelva

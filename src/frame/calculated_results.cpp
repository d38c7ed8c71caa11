#include "frame/calculated_results.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "base/paths.h"

namespace gelva {

void CalculatedResults::note(int module, std::string projet, std::string donnees,
                             std::vector<std::filesystem::path> fichiers) {
  std::erase_if(runs_, [&](const Run& r) { return r.module == module && r.fichiers == fichiers; });
  Run run{module, std::move(projet), std::move(donnees), std::move(fichiers), {}};
  run.etats = FileStates::of(run.fichiers);
  runs_.push_back(std::move(run));
}

bool CalculatedResults::current(int module, std::string_view projet, std::string_view donnees) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) {
    return r.module == module && r.projet == projet && r.donnees == donnees && !r.fichiers.empty() &&
           r.etats.allThere() && r.etats.stand(r.fichiers);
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
  const auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  const std::string stem = lower(base.filename().string());
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  const std::filesystem::path folder = base.has_parent_path() ? base.parent_path() : std::filesystem::path(".");
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = lower(it->path().filename().string());
    // "<stem>[_...].<letter><li|01..04>", the letter one of the eight modules'.
    if (name.size() < stem.size() + 4 || name.compare(0, stem.size(), stem) != 0) continue;
    const std::string middle = name.substr(stem.size(), name.size() - stem.size() - 4);
    const std::string ext = name.substr(name.size() - 4);
    if (!middle.empty() && middle[0] != '_') continue;
    if (ext[0] != '.' || ext[1] < 'a' || ext[1] > 'h') continue;
    const std::string kind = ext.substr(2);
    if (kind == "li" || kind == "01" || kind == "02" || kind == "03" || kind == "04") out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace gelva

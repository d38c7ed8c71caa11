/*
 * Reads result tables as text lines and cuts them into points. lignesTable loads the file,
 * apresEntete drops the headings, and pointsChargeDeplacement splits each remaining line, leaving
 * the label to etiquetteLigne because it may contain blanks.
 */
#include "legacy/curves/tables_courbes.h"

#include "base/champs.h"
#include "base/text_reader.h"

namespace gelva::legacy {

namespace {

bool separateur(char c) { return c == ' ' || c == '\t'; }

// The rest of a line after `n` fields and the blanks that follow them.
std::string_view apresChamps(std::string_view ligne, int n) {
  // Leading blanks are skipped first; a line with fewer than n fields gives an empty rest.
  size_t i = 0;
  while (i < ligne.size() && separateur(ligne[i])) ++i;
  for (int k = 0; k < n; ++k) {
    while (i < ligne.size() && !separateur(ligne[i])) ++i;
    while (i < ligne.size() && separateur(ligne[i])) ++i;
  }
  return ligne.substr(i);
}

}  // namespace

std::optional<std::vector<std::string>> lignesTable(const std::filesystem::path& chemin) {
  std::error_code ec;
  // The error code overload reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(chemin, ec)) return std::nullopt;
  auto lecteur = TextReader::open(chemin, nullptr);
  if (!lecteur) return std::nullopt;
  return lecteur->lines();
}

std::vector<std::string> apresEntete(const std::vector<std::string>& lignes) {
  // Guards the begin() + 2 below against a shorter table.
  if (lignes.size() <= 2) return {};
  return {lignes.begin() + 2, lignes.end()};
}

std::string etiquetteLigne(std::string_view ligne) {
  std::string_view reste = apresChamps(ligne, 2);
  while (!reste.empty() && separateur(reste.back())) reste.remove_suffix(1);
  if (reste.size() >= 2 && reste.front() == '"') {
    const size_t fin = reste.find('"', 1);
    if (fin != std::string_view::npos) return std::string(reste.substr(1, fin - 1));
  }
  // The first two fields are already gone, so field 1 here is the line's third.
  return Champs::split(reste)(1);
}

std::vector<LigneChargeDeplacement> pointsChargeDeplacement(const std::vector<std::string>& lignes) {
  std::vector<LigneChargeDeplacement> points;
  for (const std::string& ligne : apresEntete(lignes)) {
    const Champs c = Champs::split(ligne);
    points.push_back({c(1), c(2), etiquetteLigne(ligne)});
  }
  return points;
}

}  // namespace gelva::legacy

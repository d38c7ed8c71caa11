#pragma once
// Reading the result tables the curve windows draw: a table's lines after its two heading
// lines, the points of the HALIKO load-displacement table and their labels.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gelva::legacy {

// The lines of a table, decoded; nothing when it cannot be read.
std::optional<std::vector<std::string>> lignesTable(const std::filesystem::path& chemin);

// The lines after the first two (heading) lines.
std::vector<std::string> apresEntete(const std::vector<std::string>& lignes);

// One point of the load-displacement table: load and displacement as written, and its label.
struct LigneChargeDeplacement {
  std::string charge, deplacement, etiquette;
};
// Every line after the headings is one point (a blank line a point at 0, 0).
std::vector<LigneChargeDeplacement> pointsChargeDeplacement(const std::vector<std::string>& lignes);

// The label a line carries after its first two fields: between its double quotes, blanks kept,
// when the rest of the line opens with one and closes it; else the third field as it stands.
std::string etiquetteLigne(std::string_view ligne);

}  // namespace gelva::legacy

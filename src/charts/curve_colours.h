#pragma once
// The curve-colour table Couleurs_Courbes and its file couleurs.dat: 500 lines, line k the RGB
// colour of curve k as a number.
#include <array>
#include <filesystem>

#include "base/file_error.h"

namespace gelva {

inline constexpr int kCurveColourCount = 500;
using CouleursCourbes = std::array<double, kCurveColourCount + 1>;  // entries 1..500

// Reads the file: each line's leading number; a missing file gives 0 everywhere, and entries
// past the end of a short file repeat the last line read.
CouleursCourbes readCurveColours(const std::filesystem::path& path);
// Writes entries 1 to 500, one number item a line.
FileError writeCurveColours(const std::filesystem::path& path, const CouleursCourbes& colours);

}  // namespace gelva

#pragma once
// The curve-colour table Couleurs_Courbes and its file couleurs.dat: 500 lines, line k the RGB
// colour of curve k as a number.
#include <array>
#include <cstdint>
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

// An entry as a colour number: to the nearest integer, kept within 0 to 16,777,215 (a
// hand-edited file may hold anything).
uint32_t colourOfEntry(double entry);

// "Couleurs aléatoires": one generator seeded once with `seed` draws the 50 box colours
// (whole numbers) then entries 51 to 500 (kept with their fraction), each r x 16,777,215 for
// r uniform in [0, 1).
using CurveColourBoxes = std::array<uint32_t, 51>;  // boxes 1..50
void randomCurveColours(CurveColourBoxes& boxes, CouleursCourbes& colours, uint64_t seed);

}  // namespace gelva

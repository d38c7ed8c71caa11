#pragma once
// Result files of the solver modules in the forms the solvers write them (tables cut into
// sections, listings with font tags), made up at any size for the benchmark.
#include <filesystem>
#include <vector>

namespace gelva::bench {

// The files written, listing first.
using Written = std::vector<std::filesystem::path>;

// HALIKO pile 1 of the project `base`: the pile-head table (.B01), the increment table (.B02:
// a row per increment and level, then a summary section) and the listing (.Bli).
// With `detailedLines`, the listing ends in a section of that many lines, one for each level of
// each increment, accented as the solver's are (about 89 bytes a line).
Written halikoResults(const std::filesystem::path& base, int increments, int levels, int detailedLines = 0);
// JORAVEN pile 1: the table (.D01: a row per load and level) and the listing (.Dli).
Written joravenResults(const std::filesystem::path& base, int loads, int levels);
// SARTOVINE: the table along the beam (.F01: a row per node) and the listing (.Fli).
Written sartovineResults(const std::filesystem::path& base, int segments, int nodesPerSegment);
// DORIMA: the profile table (.E01: two curves of `rows` / 2 rows), the settlement table (.E02)
// and the listing (.eli).
Written dorimaResults(const std::filesystem::path& base, int rows);
// QUENDRA: the listing (.Cli) of `piles` piles and as many load-case sections as make about
// `lines` lines.
Written quendraResults(const std::filesystem::path& base, int piles, int lines);

// The two JORAVEN tables the combination tool is given (`base`_xx.D01, `base`_yy.D01) and the
// combined one it reads beside them (`base`.xy.D01), `loads` loads of `levels` levels each.
// The first table's path.
std::filesystem::path combinationFiles(const std::filesystem::path& base, int loads, int levels);

}  // namespace gelva::bench

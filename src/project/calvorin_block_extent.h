#pragma once
// Where a CALVORIN data block ends, found from its counts without reading its values, so a
// project whose CALVORIN block GELVA cannot read yet still finds the sections after it and
// the sub-layer lines after its title block.
#include <cstddef>
#include <optional>

namespace gelva {
class TextReader;

struct CalvorinBlockExtent {
  size_t nextLine = 0;  // line number (from 1) just after the block
  int layers = 0;       // its layer count: the project keeps one sub-layer line per layer
};

// Walks the block that starts at line `first` (from 1), which must end before line
// `blocksEnd`. Nothing when its counts are not numbers, exceed the module's capacities or
// run past `blocksEnd`.
std::optional<CalvorinBlockExtent> calvorinBlockExtent(const TextReader& r, size_t first, size_t blocksEnd);

// The layer count of the block at line `first` (its fourth line), when that line holds one.
std::optional<int> calvorinLayerCount(const TextReader& r, size_t first);

}  // namespace gelva

#include "project/calvorin_block_extent.h"

#include <algorithm>
#include <string>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"

namespace gelva {

namespace {

// The CALVORIN tables' capacities.
constexpr int kMaxLayers = 50;
constexpr int kMaxLoads = 250;
constexpr int kMaxTimes = 20;
constexpr int kMaxPoints = 51;

// A count as the block holds it: the first field of its line, a whole number from 0 to `max`.
std::optional<int> count(const std::string& line, int max) {
  const std::string field = Champs::split(Trim(line))(1);
  if (!isNumber(field)) return std::nullopt;
  const double v = Val(field);
  if (v < 0 || v > max || v != Int(v)) return std::nullopt;
  return toInt(v);
}

}  // namespace

std::optional<int> calvorinLayerCount(const TextReader& r, size_t first) {
  const auto& lines = r.lines();
  if (first < 1 || first + 3 > lines.size()) return std::nullopt;
  return count(lines[first + 2], kMaxLayers);
}

std::optional<CalvorinBlockExtent> calvorinBlockExtent(const TextReader& r, size_t first, size_t blocksEnd) {
  const auto& lines = r.lines();
  const size_t end = std::min(blocksEnd, lines.size() + 1);  // first line past the blocks
  size_t n = first;                                          // next line to take, from 1
  // The line of a count, then as many lines as it says.
  auto take = [&](int max, size_t linesPerItem = 1) -> std::optional<int> {
    if (n >= end) return std::nullopt;
    auto c = count(lines[n - 1], max);
    if (!c) return std::nullopt;
    n += 1 + static_cast<size_t>(*c) * linesPerItem;
    return c;
  };

  CalvorinBlockExtent extent;
  n += 3;  // title, print type, ground and water levels
  const auto layers = take(kMaxLayers);
  if (!layers || !take(kMaxLoads)) return std::nullopt;
  const auto times = take(kMaxTimes);
  if (!times) return std::nullopt;
  if (*times > 0) ++n;  // the line of the times before their degree lines
  if (!take(kMaxPoints) || n > end) return std::nullopt;
  extent.nextLine = n;
  extent.layers = *layers;
  return extent;
}

}  // namespace gelva

/*
 * Walks a comma-separated list item by item to tell whether a measure is turned off; the
 * environment's text is looked up once and kept for the run.
 */
#include "base/speed_measures.h"

#include <cstdlib>

namespace gelva {
namespace {

// Indexed by the SpeedMeasure value, so the order must follow the enum's.
constexpr std::string_view kNames[] = {"heap", "line-ends", "scroll-bars"};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool turnedOffIn(std::string_view list, SpeedMeasure measure) {
  const std::string_view name = kNames[static_cast<size_t>(measure)];
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view item = trimmed(list.substr(0, comma));
    if (item == name || item == "all") return true;
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return false;
}

bool speedMeasureOn(SpeedMeasure measure) {
  static const char* const plain = std::getenv("GELVA_PLAIN");
  // With the variable unset, every measure stays on.
  return !plain || !turnedOffIn(plain, measure);
}

}  // namespace gelva

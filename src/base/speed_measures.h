#pragma once
// The measures taken for speed, each of which can be turned off to weigh it again or to rule it
// out when a fault is looked for: the environment variable GELVA_PLAIN names those turned off,
// separated by commas ("heap", "line-ends", "scroll-bars"), or "all".
#include <string_view>

namespace gelva {

enum class SpeedMeasure { Heap, LineEnds, ScrollBars };

// Whether `list` (GELVA_PLAIN's form) turns the measure off.
bool turnedOffIn(std::string_view list, SpeedMeasure measure);
// The measure as this run has it, read once from the environment.
bool speedMeasureOn(SpeedMeasure measure);

}  // namespace gelva

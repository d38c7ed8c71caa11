#pragma once
// What the QUENDRA module gives the results window: its listing alone.
#include "results/ui/results_routines.h"

namespace gelva::quendra {

results::RoutinesModule routinesQuendra();

}  // namespace gelva::quendra

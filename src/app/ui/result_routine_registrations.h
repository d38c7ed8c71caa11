#pragma once

namespace gelva::results {
class RoutinesResultats;
}

namespace gelva {
// Registers what each module gives the results window: its fill routine and stepping action.
void registerResultRoutines(results::RoutinesResultats& routines);
}  // namespace gelva

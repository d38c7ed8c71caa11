#pragma once

namespace gelva {
// Starts the program's windows and runs the event loop.
int runApplication(int argc, char** argv);
}  // namespace gelva

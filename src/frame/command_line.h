#pragma once
// The project named on the command line.
#include <string>
#include <vector>

namespace gelva::app {

// The project path is the first argument alone, trimmed of blanks; the double quotes that
// enclose a path handed on whole by a launcher are taken off. Empty when there is none. Later
// arguments are not part of it.
std::string projectOnCommandLine(const std::vector<std::string>& arguments);

}  // namespace gelva::app

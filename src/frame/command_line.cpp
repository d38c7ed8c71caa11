/*
 * Takes the first argument, trimmed outside its quotes and again inside; a lone quote character
 * stays as it is.
 */
#include "frame/command_line.h"

#include "base/number_forms.h"

namespace gelva::app {

std::string projectOnCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  std::string path = Trim(arguments.front());
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = Trim(path.substr(1, path.size() - 2));
  return path;
}

}  // namespace gelva::app

/*
 * Runs a table of argument lists through the function that picks the project path, comparing each
 * result with the expected text.
 */
#include <gtest/gtest.h>

#include "frame/command_line.h"

using gelva::app::projectOnCommandLine;

// Quotes go only as a pair, and the blanks they enclosed are trimmed afterwards; having no
// argument gives an empty path, not an error.
TEST(CommandLine, TheProjectIsTheFirstArgumentLessItsQuotes) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string path;
  } cases[] = {
      {"plain path", {"/p/essai.gvx"}, "/p/essai.gvx"},
      {"path in quotes, blanks inside kept", {"\" /p/Mon projet.gvx \""}, "/p/Mon projet.gvx"},
      {"a path without quotes keeps its first and last characters", {"x.gvx"}, "x.gvx"},
      {"later arguments are not joined to it", {"/p/Mon", "projet.gvx"}, "/p/Mon"},
      {"a quote on one side only stays", {"\"/p/a.gvx"}, "\"/p/a.gvx"},
      {"blanks only", {"   "}, ""},
      {"no argument", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(projectOnCommandLine(c.arguments), c.path) << c.what;
}

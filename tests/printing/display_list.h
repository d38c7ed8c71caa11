#pragma once
// Display lists compared with their golden files in tests/fixtures/printing/. With
// GELVA_WRITE_GOLDEN set in the environment the golden file is written instead (to review).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "fixture_files.h"
#include "printing/recording_canvas.h"

namespace gelva::testing {

inline void expectDisplayList(const std::string& name, const std::string& actual) {
  const std::string relative = "printing/" + name;
  if (std::getenv("GELVA_WRITE_GOLDEN")) {
    const FileError error = writeFileBytes(std::filesystem::path(GELVA_FIXTURES) / relative, actual);
    EXPECT_FALSE(error) << relative << ": " << error.description;
    return;
  }
  EXPECT_EQ(fixtureBytes(relative), actual) << relative;
}

// The operations of a display list that start with `prefix`.
inline std::vector<std::string> operationsStarting(const printing::RecordingCanvas& c, const std::string& prefix) {
  std::vector<std::string> out;
  std::copy_if(c.operations().begin(), c.operations().end(), std::back_inserter(out),
               [&](const std::string& op) { return op.rfind(prefix, 0) == 0; });
  return out;
}

inline bool hasOperation(const printing::RecordingCanvas& c, const std::string& op) {
  return std::find(c.operations().begin(), c.operations().end(), op) != c.operations().end();
}

}  // namespace gelva::testing

#pragma once
// The golden files of the tests, read byte for byte from tests/fixtures/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/file_io.h"

namespace gelva::testing {

// The bytes of tests/fixtures/<relative>; a file that cannot be read fails the test.
inline std::string fixtureBytes(const std::string& relative) {
  FileError err;
  auto bytes = readFileBytes(std::filesystem::path(GELVA_FIXTURES) / relative, &err);
  EXPECT_FALSE(err) << relative << ": " << err.description;
  return bytes.value_or("<absent>");
}

}  // namespace gelva::testing

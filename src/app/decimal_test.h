#pragma once
// Checks that a decimal number written to a file reads back with its decimal part: writes
// 2.5 to a scratch file, reads it back and deletes the file. The warning (message 139,
// titled with message 37) is due when it reads back as 2.
#include <filesystem>

#include "base/file_error.h"

namespace gelva::app {

inline constexpr const char* kDecimalTestFileName = "test.txt";

struct DecimalTest {
  bool warn = false;
  FileError error;  // the scratch file could not be written or read: nothing tested
};

DecimalTest testDecimalSeparator(const std::filesystem::path& scratchFile);

}  // namespace gelva::app

#pragma once
// Checks that a decimal number written as the files write it reads back with its decimal
// part: 2.5 is written and read back by the file rules, in memory. The warning (message 139,
// titled with message 37) is due when it reads back as 2.

namespace gelva::app {

struct DecimalTest {
  bool warn = false;
};

DecimalTest testDecimalSeparator();

}  // namespace gelva::app

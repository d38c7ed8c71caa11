// The core tests' entry: they run under the locale of the environment, so that a run under a
// comma-decimal locale (GELVA_COMMA_LOCALE set) shows any number that goes through it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (std::getenv("GELVA_COMMA_LOCALE") != nullptr) {
    // A run meant for the comma locale that did not get it proves nothing.
    const std::lconv* conv = std::localeconv();
    if (conv == nullptr || std::strcmp(conv->decimal_point, ",") != 0) {
      std::fputs("core tests: the comma-decimal locale is not in force\n", stderr);
      return 1;
    }
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

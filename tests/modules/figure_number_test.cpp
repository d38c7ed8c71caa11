/*
 * Checks figureNumber on a table of texts covering rounding, trailing letters and the limits of a
 * 16-bit number.
 */
#include <gtest/gtest.h>

#include "modules/figure_number.h"

using gelva::modules::figureNumber;

TEST(FigureNumber, ReadsTheLeadingNumberRoundedHalfToEven) {
  struct Case {
    const char* text;
    // Empty when the number does not fit, as 32768; text without a leading number gives 0.
    std::optional<std::int16_t> number;
  } cases[] = {
      {"12.5", 12}, {"13.5", 14}, {"-3", -3},     {"7abc", 7},      {"", 0},          {"abc", 0},
      {"-2.5", -2}, {" 4", 4},    {"9e99", {}},   {"-9e9", {}},     {"32767", 32767}, {"32768", {}},
      {"-32768", -32768},
  };
  for (const Case& c : cases) EXPECT_EQ(figureNumber(c.text), c.number) << '"' << c.text << '"';
}

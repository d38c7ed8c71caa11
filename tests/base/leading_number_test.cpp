#include "base/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace gelva;

// A result field that holds no number is none, where Val would read it as 0; one that starts
// with a number is Val's reading of it.
TEST(LeadingNumber, NumbersAndTextsThatHoldNone) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12.5", 12.5},    {"-3", -3},         {"+.5", 0.5},       {"  - 2.5E-3", -2.5e-3}, {"12abc", 12},
      {"0", 0},          {"1.5D+02", 150},   {"", std::nullopt}, {"-", std::nullopt},     {".", std::nullopt},
      {"nan", std::nullopt}, {"NaN", std::nullopt}, {"-inf", std::nullopt}, {"inf", std::nullopt},
      {"Infinity", std::nullopt}, {"******", std::nullopt}, {"-.e5", std::nullopt}, {"e5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
  // Beyond the doubles: an infinity, as Val reads it, which no chart draws.
  EXPECT_EQ(leadingNumber("1e400"), std::numeric_limits<double>::infinity());
}

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_decimals.h"
#include "base/number_forms.h"

using namespace gelva;

TEST(FixedDecimals, WorkedValues) {
  struct Case {
    double v;
    int decimals;
    const char* out;
  } cases[] = {
      {2.675, 2, "2.68"},   {-2.675, 2, "-2.68"},  {2.665, 2, "2.67"},     {0.004, 2, "0.00"},
      {0.005, 2, "0.01"},   {-0.001, 2, "0.00"},   {9.996, 2, "10.00"},    {-9.995, 2, "-10.00"},
      {0, 2, "0.00"},       {1234567.891, 2, "1234567.89"},                {1e20, 2, "100000000000000000000.00"},
      {0.5, 0, "1"},        {2.5, 0, "3"},         {0.49, 0, "0"},         {1.0 / 3, 4, "0.3333"},
      {NAN, 2, "0.00"},     {-0.0, 2, "0.00"},     {5e-15, 2, "0.00"},     {123.456, 0, "123"},     {1e-300, 2, "0.00"},   {0.0049999999999999, 2, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(fixedDecimals(c.v, c.decimals), c.out) << c.v;
}

// The result files use it in place of the mask: both must always agree.
TEST(FixedDecimals, AgreesWithTheFormatMask) {
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-6, 9);
  // Every number of decimals the fixed form takes: "0", "0.0", ... fifteen zeros.
  std::vector<std::string> masks{"0"};
  for (int decimals = 1; decimals <= 15; ++decimals) masks.push_back("0." + std::string(decimals, '0'));
  for (int i = 0; i < 20000; ++i) {
    // Values with few decimals land on halves, the cases that matter.
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 2 == 0) v = std::round(v * 1000) / 1000 + (i % 4 == 0 ? 0.005 : 0);
    for (int decimals = 0; decimals <= 15; ++decimals)
      ASSERT_EQ(fixedDecimals(v, decimals), Format(v, masks[static_cast<size_t>(decimals)])) << v << " " << decimals;
    ASSERT_EQ(scientificDecimals(v, 2), Format(v, "0.00E+00")) << v;
  }
  for (double v : {0.0, -0.0, 9.995, 9.996, -0.000999999, 1e-300, 1.5e120, 0.0049999999999999, 5e-15, 1e-5, 1e22,
                   1e23, 999.5, 9.9949999999999999, 0.00099995, 1e-22, 9.999999999999999e22})
    EXPECT_EQ(scientificDecimals(v, 2), Format(v, "0.00E+00")) << v;
  // Four digits ending in 5 are halves of the three the form keeps, at every exponent; next
  // to powers of ten the exponent changes.
  std::uniform_int_distribution<int> quatreChiffres(100, 999);
  std::uniform_int_distribution<int> puissance(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    const double echelle = std::pow(10.0, puissance(random));
    for (double v : {(quatreChiffres(random) * 10 + 5) * echelle, -(quatreChiffres(random) * 10 + 5) * echelle,
                     echelle, std::nextafter(echelle, 0.0), std::nextafter(echelle, 1e308)})
      ASSERT_EQ(scientificDecimals(v, 2), Format(v, "0.00E+00")) << v;
  }
}

// Read back, the fixed form is the rounded number; away from halves the half-to-even rounding
// agrees with it.
TEST(FixedDecimals, ReadBackAndRoundingAgree) {
  std::mt19937_64 random(34);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-8, 12);
  for (int i = 0; i < 20000; ++i) {
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 3 == 0) v = std::round(v * 1e6) / 1e6;
    for (int decimals : {0, 2, 6, 9}) {
      ASSERT_EQ(roundedDecimals(v, decimals), Val(fixedDecimals(v, decimals))) << v << " " << decimals;
      const double x = std::fabs(v) * std::pow(10.0, decimals);
      if (std::fabs(x - std::floor(x) - 0.5) > 1e-6 * (x + 1)) {
        ASSERT_EQ(RoundHalfEven(v, decimals), Val(fixedDecimals(v, decimals))) << v << " " << decimals;
      }
    }
  }
  EXPECT_EQ(RoundHalfEven(0.1 + 0.2, 9), 0.3);
  EXPECT_EQ(RoundHalfEven(-2.5, 0), -2);
  EXPECT_EQ(RoundHalfEven(12.3456789012345678, 9), 12.345678901);
}

/*
 * Checks the turning of numbers into text and back, and the rounding rules on the way.
 * numberDigits and numberDigitsSingle give the bare digits; Str, numberItem and CStr add a sign
 * place, a closing blank or the zero before the point. Val reads such text back, isNumber and
 * isNumberPrefix judge it, and Format writes through a mask. Two rules for halves stand side by
 * side: Format rounds them away from zero, while CLng and RoundHalfEven go to the even neighbour.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/number_forms.h"

using namespace gelva;

TEST(NumberForms, PrintDigitsAreShortestAndReadBack) {
  struct Case {
    double v;
    const char* digits;
  } cases[] = {
      {0, "0"},        {5, "5"},           {-5, "-5"},          {2.5, "2.5"},
      {0.5, ".5"},     {-0.25, "-.25"},    {0.001, ".001"},     {1e-4, "1E-04"},
      {123456.789, "123456.789"},
      {1e15, "1E+15"}, {1.5e20, "1.5E+20"}, {-2.5e-7, "-2.5E-07"}, {1e-100, "1E-100"},
      {999999999999999, "999999999999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberDigits(c.v), c.digits) << c.v;
    EXPECT_EQ(Val(numberDigits(c.v)), c.v) << c.v;
  }
}

// Digits past the limit are rounded away, so the text need not read back to the same double: 0.1 +
// 0.2 is stored as 0.30000000000000004 and gives .3.
TEST(NumberForms, PrintDigitsStopAtFifteenOrSevenSignificant) {
  struct Case {
    double v;
    const char* digits;
  } cases[] = {
      {0.1 + 0.2, ".3"},                 {1.0 / 3, ".333333333333333"},
      {2.0 / 3, ".666666666666667"},     {-1.0 / 3, "-.333333333333333"},
      {1e20 / 3, "3.33333333333333E+19"}, {123456789012345678.0, "1.23456789012346E+17"},
      {0.1 * 3e-5, "3E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberDigits(c.v), c.digits) << c.v;
    // Str keeps a blank where a positive number has no sign; a minus takes that same place.
    EXPECT_EQ(Str(c.v), (c.v < 0 ? "" : " ") + std::string(c.digits));
  }
  struct CaseSingle {
    float v;
    const char* digits;
  } single[] = {{1.0f / 3, ".3333333"}, {0.1f + 0.2f, ".3"}, {2.0f / 3, ".6666667"}, {1e8f / 3, "3.333333E+07"}, {12345678.f, "1.234568E+07"}};
  for (const auto& c : single) EXPECT_EQ(numberDigitsSingle(c.v), c.digits) << c.v;
  EXPECT_EQ(CStrSingle(1.0f / 3), "0.3333333");
}

TEST(NumberForms, SinglePrecisionStaysSingle) {
  struct Case {
    float v;
    const char* digits;
  } cases[] = {{1e-4f, "1E-04"}, {0.1f, ".1"}, {2.3f, "2.3"}, {12345670.f, "1.234567E+07"}, {1.1e7f, "1.1E+07"}, {-0.5f, "-.5"}};
  // A single turns to the exponent form at eight whole digits, a double at sixteen: 1.1e7f gives
  // 1.1E+07, while 999999999999999 stays plain.
  for (const auto& c : cases) {
    EXPECT_EQ(numberDigitsSingle(c.v), c.digits);
    // Val returns a double, and the double read from ".1" differs from 0.1f, so the result is
    // narrowed before it is compared.
    EXPECT_EQ(static_cast<float>(Val(numberDigitsSingle(c.v))), c.v);
  }
  EXPECT_EQ(numberItemSingle(1e-4f), " 1E-04 ");
  EXPECT_EQ(numberItem(-3), "-3 ");
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(CStr(0.5), "0.5");
  EXPECT_EQ(CStr(-0.25), "-0.25");
  EXPECT_EQ(CStr(1e-4), "1E-04");
  EXPECT_EQ(CStrSingle(0.1f), "0.1");
}

// The depth profile takes each level through a single's digits without the text.
TEST(NumberForms, SingleDigitsValueIsTheDigitsReadBack) {
  // The fixed seed repeats the same values from run to run, so a failure can be reproduced.
  std::mt19937 random(56);
  std::uniform_real_distribution<float> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 12);
  // These lie where the random draw does not reliably go: both zeros, NaN, the infinities, and
  // sizes beyond its exponents of -12 to 12.
  std::vector<float> values{0.0f, -0.0f, NAN, INFINITY, -INFINITY, 1e-4f, 0.1f, -2.3f, 16777217.0f, 1.0000001f, 3.4e38f, 1e-45f};
  for (int i = 0; i < 20000; ++i) {
    float v = mantissa(random) * std::pow(10.0f, static_cast<float>(exponent(random)));
    if (i % 2 == 0) v = static_cast<float>(std::round(static_cast<double>(v) * 100) / 100);  // two-decimal levels
    values.push_back(v);
  }
  for (float v : values) {
    const double expected = Val(numberDigitsSingle(v));
    const double got = singleDigitsValue(v);
    // Bytes are compared because == takes 0 and -0 as equal and never finds NaN equal to itself.
    ASSERT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << v << " " << expected << " " << got;
  }
}

// Val stops where the text no longer continues a number, and gives 0 if none has begun. An
// exponent mark without digits is dropped, so "3E" is 3. Too large a number becomes an infinity
// and too small a one 0, while a zero mantissa stays 0 under any exponent.
TEST(NumberForms, ValTakesTheLeadingNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {
      {"12", 12},     {"  -3.5xyz", -3.5}, {"1,5", 1},   {"abc", 0},   {"", 0},     {".5", 0.5},
      {"1E3", 1000},  {"2.5e-2", 0.025},   {"1D2", 100}, {"3E", 3},    {"-", 0},    {".", 0},
      {"+4", 4},      {"\t7", 7},          {"1e400", HUGE_VAL},       {"00012.50", 12.5},
      {"-1e400", -HUGE_VAL},  {"1e-400", 0},   {"0e999", 0},  {"1e99999999999", HUGE_VAL},
      // Blanks and tabs count for nothing wherever they stand.
      {"1 000", 1000}, {"1\t000.5", 1000.5}, {"- 2 . 5", -2.5}, {"1 E 3", 1000}, {" 12 ab 3", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.v) << c.text;
}

// The whole text must be a number, apart from outer blanks: "1,5" is refused here though Val reads
// 1 from it.
TEST(NumberForms, IsNumberAcceptsWholeNumbersOnly) {
  EXPECT_TRUE(isNumber(" 2.5 "));
  EXPECT_TRUE(isNumber("-1E-04"));
  EXPECT_TRUE(isNumber(".5"));
  EXPECT_FALSE(isNumber("1,5"));
  EXPECT_FALSE(isNumber(""));
  EXPECT_FALSE(isNumber("2e"));
  EXPECT_FALSE(isNumber("abc"));
}

// What may still become a number as characters are added: the exponent only after a digit,
// one point, one exponent, signs only where a number has them.
TEST(NumberForms, IsNumberPrefixKeepsOnlyWhatCanBecomeANumber) {
  for (const char* t : {"", " ", "-", "+", "1", "-1.", ".", ".5", "1e", "1E-", "2.5e+1", " 3 ", "-.5e3"})
    EXPECT_TRUE(isNumberPrefix(t)) << t;
  // "1 5" is refused although Val skips inner blanks, as when it reads "1 000" as 1000.
  for (const char* t : {"e", "E5", "-e", ".e", "eee", "1.2.3", "--5", "1e5e", "1e5.", "1e-+", "1,5", "1 5", "a", "5-"})
    EXPECT_FALSE(isNumberPrefix(t)) << t;
}

// Halves are judged on the decimal form: 2.675 is stored slightly below the half, yet gives 2.68.
// In a mask 0 forces a digit and # drops an empty place, so 0.4 under "###" gives no text and 5
// under "#.#####" keeps a bare point. A value that rounds to zero loses its minus sign. Rounding
// can raise the exponent: 9.996 becomes 1.00E+01.
TEST(NumberForms, FormatMasks) {
  struct Case {
    double v;
    const char* mask;
    const char* out;
  } cases[] = {
      {2.675, "0.00", "2.68"},          {2.665, "0.00", "2.67"},          {-2.675, "0.00", "-2.68"},
      {0.004, "0.00", "0.00"},          {0.005, "0.00", "0.01"},          {-0.001, "0.00", "0.00"},
      {1234567.891, "0.00", "1234567.89"},
      {123, "0.00E+00", "1.23E+02"},    {-0.45, "0.00E+00", "-4.50E-01"}, {0, "0.00E+00", "0.00E+00"},
      {30000 / 0.5, "Scientific", "6.00E+04"}, {9.996, "0.00E+00", "1.00E+01"},
      {12.5, "scientific", "1.25E+01"},  {1.5e-120, "0.00E+00", "1.50E-120"},
      {0.5, "#.#####", ".5"},           {5, "#.#####", "5."},             {0.1234567, "#.#####", ".12346"},
      {3.14159, "####0.0#", "3.14"},    {3, "####0.0#", "3.0"},           {0.05, "####0.0#", "0.05"},
      {2.5, "0.0#", "2.5"},             {2.567, "0.0#", "2.57"},          {3, "0.0#", "3.0"},
      {1.2345, "0.0##", "1.235"},       {-1.2, "0.0##", "-1.2"},
      {2.0, "0.###", "2."},             {2.1234, "0.###", "2.123"},
      {123.4, "###", "123"},            {0.4, "###", ""},                 {199.5, "###", "200"},
      {12.34, "#####.#", "12.3"},       {-3.05, "#####.#", "-3.1"},
      {1.5, "0", "2"},                  {2.5, "0", "3"},                  {-2.5, "0", "-3"},
      {12.5, "Fixed", "12.50"},         {1234.5, "Standard", "1234.50"},
      // Unsigned exponents, as the chart label formats write them.
      {1234.5, "0.00e00", "1.23e03"},   {1234.5, "0e00", "1e03"},         {0.00012345, "0.000e00", "1.235e-04"},
      {1234.5, "0.0##e#", "1.235e3"},   {-0.5, "0e00", "-5e-01"},         {0, "0.00e00", "0.00e00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.mask), c.out) << c.v << " " << c.mask;
}

// Int goes down, Fix goes towards zero and CLng goes to the nearest, with halves to the even
// number: -2.7 gives -3, -2 and -3, but -2.5 gives -3, -2 and -2.
TEST(NumberForms, WholeNumberRules) {
  struct Case {
    double v;
    double intPart;
    double fixPart;
    int64_t rounded;
  } cases[] = {
      {2.5, 2, 2, 2}, {3.5, 3, 3, 4}, {-2.5, -3, -2, -2}, {-2.7, -3, -2, -3}, {0.5, 0, 0, 0}, {1.5, 1, 1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.v), c.intPart) << c.v;
    EXPECT_EQ(Fix(c.v), c.fixPart) << c.v;
    EXPECT_EQ(CLng(c.v), c.rounded) << c.v;
  }
  EXPECT_EQ(RoundHalfEven(2.675, 2), 2.68);
  EXPECT_EQ(RoundHalfEven(1234.5678, 2), 1234.57);  // 2.675 is a half on its decimal form
  // The neighbours are 2.66 and 2.67, and the even last digit wins; Format gives 2.67 for the same
  // value.
  EXPECT_EQ(RoundHalfEven(2.665, 2), 2.66);
  EXPECT_EQ(RoundHalfEven(-0.125, 2), -0.12);
}

// Converting an out-of-range double to an integer is undefined in C++, so the limits must be
// tested before the cast. 9223372036854775808.0 is one more than INT64_MAX and has to clamp. toInt
// clamps to the narrower range: 3e9 passes through CLng unchanged but becomes INT_MAX.
TEST(NumberForms, WholeNumbersSaturateAndNaNIsZero) {
  struct Case {
    double v;
    int64_t asLong;
    int asInt;
  } cases[] = {
      {1e300, INT64_MAX, INT_MAX},
      {-1e300, INT64_MIN, INT_MIN},
      {HUGE_VAL, INT64_MAX, INT_MAX},
      {-HUGE_VAL, INT64_MIN, INT_MIN},
      {std::nan(""), 0, 0},
      {9223372036854775808.0, INT64_MAX, INT_MAX},
      {-9223372036854775808.0, INT64_MIN, INT_MIN},
      {3e9, 3000000000, INT_MAX},
      {-3e9, -3000000000, INT_MIN},
      {2147483646.5, 2147483646, 2147483646},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CLng(c.v), c.asLong) << c.v;
    EXPECT_EQ(toInt(c.v), c.asInt) << c.v;
  }
  EXPECT_EQ(CLng(Val("1e400")), INT64_MAX);
}

// Tabs stay in place here, although Val and Champs::split treat them like blanks.
TEST(NumberForms, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("   "), "");
}

#pragma once
// The fixed-decimals form of the format masks "0.00", "0.000" ... written without building
// the mask: the result files write it for every value of every row.
#include <cstddef>
#include <string>
#include <string_view>

namespace gelva {

// The 15 significant digits of a positive value, d[0] standing for 10^e (all zeros for 0).
struct FifteenDigits {
  char d[16];
  int e = 0;
  bool zero() const;
};
FifteenDigits fifteenDigits(double absValue);
// Keeps `keep` significant digits (none when negative: the value becomes 0), halves away from
// zero or to even; a carry out of the first digit moves the exponent.
void roundFifteen(FifteenDigits& f, int keep, bool halfEven);

// What Format(v, "0.00") gives for decimals = 2: the value taken with 15 significant digits,
// rounded half away from zero to `decimals` places (0 to 15), "." and no digit grouping,
// "-" only before a nonzero result. Not finite counts as 0.
std::string fixedDecimals(double v, int decimals);
// The same, appended to `out`, or written at `out` (at most kFixedDecimalsMax characters;
// returns how many).
void appendFixedDecimals(std::string& out, double v, int decimals);
inline constexpr size_t kFixedDecimalsMax = 340;
size_t writeFixedDecimals(char* out, double v, int decimals);
// That text kept on the stack, for a value that several rows show: formatted once.
class FixedText {
 public:
  FixedText(double v, int decimals) : size_(writeFixedDecimals(text_, v, decimals)) {}
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[kFixedDecimalsMax];
  size_t size_;
};
// The number fixedDecimals(v, decimals) writes, read back.
double roundedDecimals(double v, int decimals);
// RoundHalfEven(v, decimals) where it is plain to see (not near a half, below 1e15 once
// scaled): `done` then true. Away from halves both rules agree.
double roundedHalfEven(double v, int decimals, bool& done);
// What Format(v, "0.00E+00") gives for decimals = 2: one digit, `decimals` (0 to 13)
// decimals, "E", the exponent's sign and at least two of its digits ("1.23E-02").
std::string scientificDecimals(double v, int decimals);

}  // namespace gelva

#pragma once
// Locale-independent number forms: the print form of numbers in files, the decimal-point
// conversion of texts, the format masks of displayed and listed values, and the rounding rules.
#include <cstdint>
#include <string>
#include <string_view>

namespace gelva {

// Digits of a number as the print operation writes them, without the sign position:
// shortest text that reads back to the same value, at most 15 significant digits, no zero before the decimal point
// (".5", "-.25"), exponent form below 0.001 and from 1E+15 ("1E-04", "1.5E+20").
std::string numberDigits(double v);
// The same for a single-precision value, formatted as single precision with at most 7
// significant digits (from 1E+07 in exponent form), so 1E-4 stays "1E-04".
std::string numberDigitsSingle(float v);
// Val(numberDigitsSingle(v)) without the text: the single-precision value as its digits
// read back into a double (0.1f gives 0.1).
double singleDigitsValue(float v);

// The print item of a number: sign position (blank or "-"), digits, one trailing blank.
std::string numberItem(double v);
std::string numberItemSingle(float v);
// Str(): sign position and digits, no trailing blank (" 5", "-2.5").
std::string Str(double v);
// CStr(): the digits as a number joined into a text shows them, with a zero before a leading
// point ("0.5", "-0.25", "1E-04").
std::string CStr(double v);
std::string CStrSingle(float v);

// The decimal-point conversion: the leading number of a text (blanks and tabs ignored
// wherever they stand, optional sign, digits, ".", optional exponent E/e/D/d); 0 when there
// is none. Beyond the doubles it gives an infinity (or 0 below them).
double Val(std::string_view text);
// True when the whole trimmed text is one number (IsNumeric for our number forms).
bool isNumber(std::string_view text);
// True when characters added at its end can still make the trimmed text a number: empty, a
// sign, digits, a point, then an exponent letter (E or e) only after a digit, its sign and its
// digits ("", "-", "1.", "1e-" are; "e", "1.2.3", "1e5e", "1,5" are not).
bool isNumberPrefix(std::string_view text);

// Format masks: "0.00", "0.00E+00", "#.#####", "####0.0#", "0.0#", "0.0##", "0.###", "###",
// "#####.#" ... and the named forms "Scientific" ("0.00E+00"), "Fixed" ("0.00"),
// "Standard" ("0.00", no digit grouping), "General Number" (the print digits).
// Rounding is half away from zero on the value's 15-significant-digit decimal form.
// Always "." as decimal separator, never a digit grouping.
std::string Format(double v, std::string_view mask);

// Int(): whole part toward minus infinity. Fix(): toward zero.
double Int(double v);
double Fix(double v);
// CInt/CLng: to the nearest whole number, halves to even, saturated at the type's limits;
// NaN gives 0. Every read number that becomes an integer goes through one of them.
int64_t CLng(double v);
int toInt(double v);
// Round(v, decimals): halves to even on the decimal form, as the conversions do.
double RoundHalfEven(double v, int decimals = 0);

// Text helpers used with numbers in files.
std::string Trim(std::string_view s);

}  // namespace gelva

#include "base/number_forms.h"

#include "base/fixed_decimals.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <cstring>

namespace gelva {
namespace {

// A positive number as decimal digits d1 d2 ... (no trailing zeros) times 10^(exp10 - k + 1),
// i.e. d1.d2d3... x 10^exp10.
struct Decimal {
  std::string digits = "0";  // at least one digit, "0" for zero
  int exp10 = 0;
};

// The digits and exponent of a scientific text such as "1.2345e+02" (std::to_chars output).
Decimal fromScientific(const char* b, const char* e) {
  Decimal d;
  const char* ePos = std::find(b, e, 'e');
  d.digits.clear();
  for (const char* p = b; p < ePos; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  int exp10 = 0;
  if (ePos < e) {
    const char* x = ePos + 1;
    if (x < e && *x == '+') ++x;
    std::from_chars(x, e, exp10);
  }
  d.exp10 = exp10;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// `significant` digits of a positive number, correctly rounded. A shortest form that has no
// more digits is that rounding already (it lies within half a unit of its last digit).
Decimal toDecimal(double absValue, int significant) {
  if (absValue == 0) return Decimal{};
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific);
  const char* ePos = std::find(buf, r.ptr, 'e');
  if (significant >= 15 && ePos - buf <= significant + 1) return fromScientific(buf, r.ptr);
  r = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific, significant - 1);
  return fromScientific(buf, r.ptr);
}

// The scientific text (std::to_chars's) of the shortest digits that read back to the same
// double (or float when single), or of 15 (or 7) significant digits when the shortest need
// more: the digits the number forms carry, 0.1 + 0.2 printing as .3. Its end in `buf`.
char* carriedScientific(char (&buf)[64], double absValue, bool single) {
  const auto chars = [&](int precision) {
    const float f = static_cast<float>(absValue);
    if (precision < 0)
      return single ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific);
    return single ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific, precision)
                  : std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific, precision);
  };
  const int maxDigits = single ? 7 : 15;
  char* end = chars(-1).ptr;
  const char* ePos = std::find(buf, end, 'e');
  if (std::count_if(static_cast<const char*>(buf), ePos, [](char c) { return c >= '0' && c <= '9'; }) > maxDigits)
    end = chars(maxDigits - 1).ptr;
  return end;
}

Decimal shortestDecimal(double absValue, bool single) {
  char buf[64];
  return fromScientific(buf, carriedScientific(buf, absValue, single));
}

enum class Halves { AwayFromZero, ToEven };

// Keeps `keep` significant digits of d, rounding the rest away.
Decimal roundDecimal(Decimal d, int keep, Halves mode) {
  if (d.digits == "0") return d;
  if (keep < 0) return Decimal{};
  if (static_cast<size_t>(keep) >= d.digits.size()) return d;
  const char next = d.digits[keep];
  bool up = next > '5';
  if (next == '5') {
    bool restNonZero = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    if (mode == Halves::AwayFromZero || restNonZero) {
      up = true;
    } else {
      int last = keep > 0 ? d.digits[keep - 1] - '0' : 0;
      up = (last % 2) == 1;
    }
  }
  std::string kept = d.digits.substr(0, keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
      ++d.exp10;
    }
  }
  while (!kept.empty() && kept.back() == '0') kept.pop_back();
  if (kept.empty()) return Decimal{};
  d.digits = kept;
  return d;
}

// Rounds to `decimals` places after the point.
Decimal roundToPlaces(const Decimal& d, int decimals, Halves mode) {
  if (d.digits == "0") return d;
  int keep = d.exp10 + 1 + decimals;
  if (keep == 0) {
    // Only the first digit decides: 0.004 -> 0, 0.005 -> 0.01 at two places.
    Decimal shifted = d;
    shifted.digits = "0" + d.digits;
    ++shifted.exp10;
    return roundDecimal(shifted, 1, mode);
  }
  return roundDecimal(d, keep, mode);
}

// Integer and fractional digit strings of a decimal.
void splitDecimal(const Decimal& d, std::string& intPart, std::string& fracPart) {
  intPart.clear();
  fracPart.clear();
  if (d.digits == "0") return;
  const int n = static_cast<int>(d.digits.size());
  if (d.exp10 >= 0) {
    for (int i = 0; i <= d.exp10; ++i) intPart += i < n ? d.digits[i] : '0';
    if (n > d.exp10 + 1) fracPart = d.digits.substr(d.exp10 + 1);
  } else {
    fracPart = std::string(-d.exp10 - 1, '0') + d.digits;
  }
}

std::string exponentText(int e, bool alwaysSign, size_t minDigits) {
  std::string digits = std::to_string(e < 0 ? -e : e);
  while (digits.size() < minDigits) digits.insert(digits.begin(), '0');
  if (e < 0) return "-" + digits;
  return (alwaysSign ? "+" : "") + digits;
}

// The exponent form's or the plain form's text of the digits d1 d2 ... times 10^exp10.
std::string digitsForm(bool negative, const char* digits, size_t count, int exp10, bool exponentForm) {
  std::string out;
  out.reserve(count + 8);
  if (negative) out += '-';
  if (exponentForm) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits + 1, count - 1);
    }
    out += 'E';
    out += exponentText(exp10, true, 2);
  } else if (exp10 >= 0) {
    for (int i = 0; i <= exp10; ++i) out += static_cast<size_t>(i) < count ? digits[i] : '0';
    if (count > static_cast<size_t>(exp10) + 1) {
      out += '.';
      out.append(digits + exp10 + 1, count - static_cast<size_t>(exp10) - 1);
    }
  } else {
    out += '.';
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    out.append(digits, count);
  }
  return out;
}

std::string digitsText(double v, bool single) {
  if (!std::isfinite(v) || v == 0) return "0";
  const double a = std::fabs(v);
  const double large = single ? 1e7 : 1e15;
  const Decimal d = shortestDecimal(a, single);
  return digitsForm(v < 0, d.digits.data(), d.digits.size(), d.exp10, a < 1e-3 || a >= large);
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string numberDigits(double v) { return digitsText(v, false); }
std::string numberDigitsSingle(float v) { return digitsText(v, true); }

double singleDigitsValue(float v) {
  if (!std::isfinite(v) || v == 0) return 0;
  char buf[64];
  const char* end = carriedScientific(buf, std::fabs(v), true);
  double out = 0;
  std::from_chars(buf, end, out);
  return v < 0 ? -out : out;
}

std::string numberItem(double v) { return Str(v) + " "; }
std::string numberItemSingle(float v) {
  std::string d = numberDigitsSingle(v);
  return (d[0] == '-' ? "" : " ") + d + " ";
}

std::string Str(double v) {
  std::string d = numberDigits(v);
  return d[0] == '-' ? d : " " + d;
}

namespace {
std::string zeroBeforePoint(std::string d) {
  if (d[0] == '.') return "0" + d;
  if (d.rfind("-.", 0) == 0) return "-0" + d.substr(1);
  return d;
}
}  // namespace

std::string CStr(double v) { return zeroBeforePoint(numberDigits(v)); }
std::string CStrSingle(float v) { return zeroBeforePoint(numberDigitsSingle(v)); }

double Val(std::string_view text) {
  // The usual field of a result file, a plain number and nothing else ("-12.5", "1.5E-03"),
  // reads as it stands: the same value the general reading below gives it.
  if (!text.empty()) {
    const size_t first = text[0] == '-' ? 1 : 0;
    if (first < text.size() && ((text[first] >= '0' && text[first] <= '9') || text[first] == '.')) {
      double value = 0;
      const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
      if (res.ec == std::errc() && res.ptr == text.data() + text.size()) return value;
    }
  }
  // Blanks and tabs count for nothing anywhere: "1 000" is 1000. The usual short texts are
  // copied without them into a buffer on the stack.
  char small[128];
  std::string large;
  size_t size = 0;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t') continue;
    if (size < sizeof small) {
      small[size] = ch;
    } else {
      if (large.empty()) large.assign(small, size);
      large += ch;
    }
    ++size;
  }
  char* t = large.empty() ? small : large.data();
  auto isDigit = [&](size_t k) { return k < size && t[k] >= '0' && t[k] <= '9'; };
  size_t i = 0;
  bool negative = false;
  if (i < size && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const size_t start = i;
  bool digits = false;
  bool nonZero = false;
  int firstDigit = 0;  // place of the first nonzero digit after the point (-1 for tenths)
  int intDigits = 0;
  while (isDigit(i)) {
    if (t[i] != '0') nonZero = true;
    if (nonZero) ++intDigits;
    ++i;
    digits = true;
  }
  if (i < size && t[i] == '.') {
    ++i;
    int place = 0;
    while (isDigit(i)) {
      --place;
      if (!nonZero && t[i] != '0') {
        nonZero = true;
        firstDigit = place;
      }
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0;
  size_t end = i;
  int exponent = 0;
  if (i < size && std::strchr("EeDd", t[i]) != nullptr) {
    size_t j = i + 1;
    if (j < size && (t[j] == '+' || t[j] == '-')) ++j;
    if (isDigit(j)) {
      while (isDigit(j)) ++j;
      t[i] = 'e';
      end = j;
      const char* eb = t + i + 1;
      if (*eb == '+') ++eb;
      if (std::from_chars(eb, t + j, exponent).ec != std::errc()) exponent = *eb == '-' ? -100000 : 100000;
    }
  }
  if (!nonZero) return negative ? -0.0 : 0.0;  // all zeros, whatever the exponent
  double value = 0;
  const auto res = std::from_chars(t + start, t + end, value);
  if (res.ec == std::errc::result_out_of_range) {
    // Beyond the doubles: an overflow is infinite, an underflow 0.
    const long long magnitude = static_cast<long long>(intDigits > 0 ? intDigits : firstDigit + 1) + exponent;
    value = magnitude > 0 ? HUGE_VAL : 0;
  } else if (res.ec != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

bool isNumber(std::string_view text) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; digits = true; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; digits = true; }
  }
  if (!digits) return false;
  if (i < t.size() && std::strchr("EeDd", t[i]) != nullptr) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool expDigits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; expDigits = true; }
    if (!expDigits) return false;
  }
  return i == t.size();
}

bool isNumberPrefix(std::string_view text) {
  const std::string t = Trim(text);
  auto isDigit = [&t](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (isDigit(i)) { ++i; digits = true; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (isDigit(i)) { ++i; digits = true; }
  }
  if (i < t.size() && digits && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (isDigit(i)) ++i;
  }
  return i == t.size();
}

std::string Format(double v, std::string_view maskIn) {
  std::string named = lowerAscii(maskIn);
  std::string mask(maskIn);
  if (named == "scientific") mask = "0.00E+00";
  else if (named == "fixed" || named == "standard") mask = "0.00";
  else if (named == "general number" || named.empty()) return numberDigits(v);
  if (!std::isfinite(v)) v = 0;

  // Split the mask into integer placeholders, fraction placeholders and exponent part.
  size_t ePos = std::string::npos;
  for (size_t i = 0; i + 1 < mask.size(); ++i) {
    // "E+00" and "e-00" as well as the unsigned "e00" and "e#" start the exponent.
    if ((mask[i] == 'E' || mask[i] == 'e') && std::strchr("+-0#", mask[i + 1]) != nullptr) {
      ePos = i;
      break;
    }
  }
  std::string body = mask.substr(0, ePos);
  size_t dot = body.find('.');
  std::string intMask = body.substr(0, dot);
  std::string fracMask = dot == std::string::npos ? "" : body.substr(dot + 1);
  int intZeros = 0, intPlaces = 0, fracMin = 0, fracMax = 0;
  for (char c : intMask) {
    if (c == '0') ++intZeros;
    if (c == '0' || c == '#') ++intPlaces;
  }
  for (char c : fracMask) {
    if (c == '0') { ++fracMin; ++fracMax; }
    if (c == '#') ++fracMax;
  }
  const bool hasDot = dot != std::string::npos;
  const double a = std::fabs(v);
  Decimal d = toDecimal(a, 15);

  std::string expPart;
  if (ePos != std::string::npos) {
    // Scientific: as many integer digits as integer placeholders (at least one).
    const int lead = intPlaces > 0 ? intPlaces : 1;
    int e = 0;
    if (d.digits != "0") {
      d = roundDecimal(d, lead + fracMax, Halves::AwayFromZero);
      if (d.digits != "0") {
        e = d.exp10 - (lead - 1);
        d.exp10 = lead - 1;
      }
    }
    const bool alwaysSign = mask[ePos + 1] == '+';
    const bool signed_ = mask[ePos + 1] == '+' || mask[ePos + 1] == '-';
    size_t minExp = 0;
    for (size_t i = ePos + (signed_ ? 2 : 1); i < mask.size() && (mask[i] == '0' || mask[i] == '#'); ++i)
      if (mask[i] == '0') ++minExp;
    expPart = std::string(1, mask[ePos]) + exponentText(e, alwaysSign, minExp);
    intZeros = lead;
  } else {
    d = roundToPlaces(d, fracMax, Halves::AwayFromZero);
  }

  std::string ip, fp;
  splitDecimal(d, ip, fp);
  if (fp.size() > static_cast<size_t>(fracMax)) fp.resize(fracMax);
  while (fp.size() < static_cast<size_t>(fracMin)) fp += '0';
  while (static_cast<int>(ip.size()) < intZeros) ip.insert(ip.begin(), '0');
  const bool zero = d.digits == "0";
  std::string out = (v < 0 && !zero) ? "-" : "";
  out += ip;
  if (hasDot) out += "." + fp;
  return out + expPart;
}

double formattedValue(double v, int decimals) {
  static constexpr double kScales[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  decimals = std::clamp(decimals, 0, 15);
  if (!std::isfinite(v)) return 0;
  const double scale = kScales[decimals];
  const double scaled = std::fabs(v * scale);
  // Rounded half away from zero, as the text is. Beyond 15 digits the text keeps only the
  // first 15, and next to a half the product's own rounding, or that of the 15 digits, may
  // decide: the text settles those.
  if (scaled < 1e15) {
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > 1e-12 * std::max(scaled, 1.0)) {
      const double rounded = fraction < 0.5 ? whole : whole + 1;
      // The division gives the double nearest the decimal, as reading its text does; no -0.
      return rounded == 0 ? 0.0 : std::copysign(rounded, v) / scale;
    }
  }
  return Val(Format(v, "#." + std::string(static_cast<size_t>(decimals), '#')));
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

int64_t CLng(double v) {
  if (std::isnan(v)) return 0;
  // 2^63 is the first double beyond the range; every double below it converts.
  constexpr double kLimit = 9223372036854775808.0;
  const double r = std::nearbyint(v);
  if (r >= kLimit) return std::numeric_limits<int64_t>::max();
  if (r < -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

int toInt(double v) {
  const int64_t r = CLng(v);
  if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

double RoundHalfEven(double v, int decimals) {
  if (!std::isfinite(v) || v == 0) return v;
  bool done = false;
  const double plain = roundedHalfEven(v, decimals, done);
  if (done) return plain;
  FifteenDigits f = fifteenDigits(std::fabs(v));
  roundFifteen(f, f.e + 1 + decimals, true);
  if (f.zero()) return 0;
  // "d.dddddddddddddde<exponent>" read back.
  char text[40];
  text[0] = f.d[0];
  text[1] = '.';
  for (int i = 1; i < 15; ++i) text[i + 1] = f.d[i];
  text[16] = 'e';
  const auto end = std::to_chars(text + 17, text + sizeof text, f.e).ptr;
  double r = 0;
  std::from_chars(text, end, r);
  return v < 0 ? -r : r;
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace gelva

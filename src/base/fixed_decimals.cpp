#include "base/fixed_decimals.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gelva {
namespace {

constexpr double kPuissances[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

// A shortest form of 15 digits or fewer is the 15-digit form itself (it lies within half a
// unit of its last digit), and much cheaper to get.
FifteenDigits fifteenDigits(double a) {
  FifteenDigits f;
  for (char& c : f.d) c = '0';
  if (!(a > 0) || !std::isfinite(a)) return f;
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  const char* ePos = buf;
  while (ePos < r.ptr && *ePos != 'e') ++ePos;
  if (ePos - buf > 16) {  // more than 15 digits: the rounded form
    r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    ePos = buf + 16;
  }
  f.d[0] = buf[0];
  for (const char* p = buf + 2; p < ePos; ++p) f.d[p - buf - 1] = *p;
  const char* x = ePos + 1;
  const bool negatif = *x == '-';
  std::from_chars(x + 1, r.ptr, f.e);
  if (negatif) f.e = -f.e;
  return f;
}

void roundFifteen(FifteenDigits& f, int keep, bool halfEven) {
  if (keep >= 15) return;
  if (keep < 0) {
    f = FifteenDigits{};
    for (char& c : f.d) c = '0';
    return;
  }
  const char next = f.d[keep];
  bool up = next > '5' || (next == '5' && !halfEven);
  if (next == '5' && halfEven) {
    bool reste = false;
    for (int i = keep + 1; i < 15; ++i) reste = reste || f.d[i] != '0';
    const int precedent = keep > 0 ? f.d[keep - 1] - '0' : 0;
    up = reste || precedent % 2 == 1;
  }
  for (int i = keep; i < 15; ++i) f.d[i] = '0';
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && f.d[i] == '9') f.d[i--] = '0';
  if (i >= 0) {
    ++f.d[i];
    return;
  }
  for (int k = 14; k > 0; --k) f.d[k] = f.d[k - 1];
  f.d[0] = '1';
  ++f.e;
}

bool FifteenDigits::zero() const {
  for (int i = 0; i < 15; ++i)
    if (d[i] != '0') return false;
  return true;
}

namespace {

// The slow and exact way: through the 15-digit decimal form.
size_t parLesQuinzeChiffres(char* texte, double v, int decimals) {
  FifteenDigits f = fifteenDigits(std::fabs(v));
  roundFifteen(f, f.e + 1 + decimals, false);
  const bool zero = f.zero();
  size_t n = 0;
  if (!zero && v < 0) texte[n++] = '-';
  auto digit = [&](int place) { return (!zero && place >= 0 && place < 15) ? f.d[place] : '0'; };
  if (zero || f.e < 0) {
    texte[n++] = '0';
  } else {
    for (int p = 0; p <= f.e; ++p) texte[n++] = digit(p);
  }
  if (decimals > 0) {
    texte[n++] = '.';
    for (int k = 1; k <= decimals; ++k) texte[n++] = digit(zero ? -1 : f.e + k);
  }
  return n;
}

constexpr char kPaires[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

size_t writeFixedDecimals(char* out, double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  // Away from a half the plain scaled rounding gives the same digits; near one (where the
  // 15-digit form decides) and for large values take the exact way.
  const double x = std::fabs(v) * kPuissances[decimals];
  if (x < 1e15) {
    const uint64_t bas = static_cast<uint64_t>(x);  // x >= 0: the whole part
    const double reste = x - static_cast<double>(bas);
    if (std::fabs(reste - 0.5) > 1e-9 * (x + 1)) {
      uint64_t n = bas + (reste > 0.5 ? 1 : 0);
      // The digits from the right, two at a time, then the point after `decimals` of them
      // and at least one whole digit.
      char chiffres[24];
      char* fin = chiffres + sizeof chiffres;
      char* p = fin;
      while (n >= 100) {
        const unsigned paire = static_cast<unsigned>(n % 100) * 2;
        n /= 100;
        *--p = kPaires[paire + 1];
        *--p = kPaires[paire];
      }
      if (n >= 10) {
        *--p = kPaires[n * 2 + 1];
        *--p = kPaires[n * 2];
      } else {
        *--p = static_cast<char>('0' + n);
      }
      while (fin - p <= decimals) *--p = '0';
      const size_t nb = static_cast<size_t>(fin - p);
      const size_t entiers = nb - static_cast<size_t>(decimals);
      size_t k = 0;
      if (v < 0 && !(bas == 0 && reste <= 0.5)) out[k++] = '-';
      std::memcpy(out + k, p, entiers);
      k += entiers;
      if (decimals > 0) {
        out[k++] = '.';
        std::memcpy(out + k, p + entiers, static_cast<size_t>(decimals));
        k += static_cast<size_t>(decimals);
      }
      return k;
    }
  }
  return parLesQuinzeChiffres(out, v, decimals);
}

void appendFixedDecimals(std::string& out, double v, int decimals) {
  char texte[kFixedDecimalsMax];
  out.append(texte, writeFixedDecimals(texte, v, decimals));
}

std::string fixedDecimals(double v, int decimals) {
  std::string out;
  appendFixedDecimals(out, v, decimals);
  return out;
}

std::string scientificDecimals(double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  FifteenDigits f = fifteenDigits(std::fabs(v));
  roundFifteen(f, decimals + 1, false);
  const bool zero = f.zero();
  const int e = zero ? 0 : f.e;
  std::string out;
  if (!zero && v < 0) out += '-';
  out += f.d[0];
  if (decimals > 0) {
    out += '.';
    for (int k = 1; k <= decimals; ++k) out += k < 15 ? f.d[k] : '0';
  }
  out += 'E';
  out += e < 0 ? '-' : '+';
  const int a = e < 0 ? -e : e;
  if (a < 10) out += '0';
  out += std::to_string(a);
  return out;
}

}  // namespace gelva

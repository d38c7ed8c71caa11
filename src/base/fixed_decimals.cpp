#include "base/fixed_decimals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace gelva {
namespace {

// The powers of ten that are exact doubles.
constexpr double kPuissances[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kPuissanceMax = 22;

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

}  // namespace

namespace {

// x (from 0, below 1e15) rounded to the nearest whole number, when that is what its 15-digit
// form would give: not near a half (the 15-digit form moves a value by 5e-15 of itself at
// most). False otherwise.
bool entierSur(double x, uint64_t& n) {
  if (!(x >= 0 && x < 1e15)) return false;
  const uint64_t bas = static_cast<uint64_t>(x);
  const double reste = x - static_cast<double>(bas);
  if (!(std::fabs(reste - 0.5) > 1e-13 * (x + 1))) return false;
  n = bas + (reste > 0.5 ? 1 : 0);
  return true;
}

// |v| 10^decimals rounded to the nearest whole number (see entierSur).
bool entierProche(double v, int decimals, uint64_t& n) {
  if (decimals < 0 || decimals > 15) return false;
  return entierSur(std::fabs(v) * kPuissances[decimals], n);
}

// "00" to "99".
constexpr std::array<char, 200> kPaires = [] {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    t[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// n as a whole part (no leading zero, "0" for none) and D decimals with their leading zeros,
// written from the right two digits at a time. One routine for each D, so that the
// divisions are by constants.
template <int D>
char* wholeAndDecimals(char* p, char* end, uint64_t n) {
  constexpr uint64_t unite = [] {
    uint64_t u = 1;
    for (int k = 0; k < D; ++k) u *= 10;
    return u;
  }();
  uint64_t entier = n / unite;
  size_t chiffres = 1;
  for (uint64_t p10 = 10; chiffres < 20 && entier >= p10; p10 *= 10) ++chiffres;
  const size_t taille = chiffres + (D > 0 ? D + 1 : 0);
  if (taille > static_cast<size_t>(end - p)) return p;
  char* q = p + taille;
  auto paire = [&](uint64_t deux) {
    q -= 2;
    q[0] = kPaires[static_cast<size_t>(2 * deux)];
    q[1] = kPaires[static_cast<size_t>(2 * deux + 1)];
  };
  if constexpr (D > 0) {
    uint64_t decimales = n % unite;
    for (int k = 0; k < D / 2; ++k) {
      paire(decimales % 100);
      decimales /= 100;
    }
    if constexpr (D % 2 == 1) *--q = static_cast<char>('0' + decimales);
    *--q = '.';
  }
  while (entier >= 100) {
    paire(entier % 100);
    entier /= 100;
  }
  if (entier >= 10) {
    paire(entier);
  } else {
    *--q = static_cast<char>('0' + entier);
  }
  return p + taille;
}

using WholeAndDecimals = char* (*)(char*, char*, uint64_t);
template <size_t... D>
constexpr std::array<WholeAndDecimals, sizeof...(D)> wholeAndDecimalsTable(std::index_sequence<D...>) {
  return {&wholeAndDecimals<static_cast<int>(D)>...};
}
constexpr auto kWholeAndDecimals = wholeAndDecimalsTable(std::make_index_sequence<16>{});

}  // namespace

size_t writeFixedDecimals(char* out, double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  decimals = std::clamp(decimals, 0, 15);
  uint64_t n = 0;
  if (!entierProche(v, decimals, n)) return parLesQuinzeChiffres(out, v, decimals);
  char* p = out;
  if (v < 0 && n != 0) *p++ = '-';
  p = kWholeAndDecimals[static_cast<size_t>(decimals)](p, out + kFixedDecimalsMax, n);
  return static_cast<size_t>(p - out);
}

double roundedDecimals(double v, int decimals) {
  if (!std::isfinite(v)) return 0;
  decimals = std::clamp(decimals, 0, 15);
  uint64_t n = 0;
  if (entierProche(v, decimals, n)) {
    // The text n 10^-decimals read back is the quotient of two exact doubles.
    if (n == 0) return 0;
    const double r = static_cast<double>(n) / kPuissances[decimals];
    return v < 0 ? -r : r;
  }
  char texte[kFixedDecimalsMax + 1];
  const size_t k = parLesQuinzeChiffres(texte, v, decimals);
  double r = 0;
  std::from_chars(texte + (texte[0] == '-' ? 1 : 0), texte + k, r);
  return texte[0] == '-' ? -r : r;
}

double roundedHalfEven(double v, int decimals, bool& done) {
  done = false;
  uint64_t n = 0;
  if (decimals < 0 || decimals > 15 || !entierProche(v, decimals, n)) return 0;
  done = true;
  if (n == 0) return 0;
  const double r = static_cast<double>(n) / kPuissances[decimals];
  return v < 0 ? -r : r;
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

namespace {

// |v| as n 10^(e - decimals), n of decimals + 1 digits, rounded half away from zero as the
// 15-digit form would be: false near a half (see entierSur) or where the scaling power of
// ten is not exact.
bool mantisseProche(double v, int decimals, uint64_t& n, int& e) {
  const double a = std::fabs(v);
  if (!(a > 0) || !std::isfinite(a) || decimals < 0 || decimals > 13) return false;
  const double plancher = kPuissances[decimals];
  e = static_cast<int>(std::floor(std::log10(a)));
  // log10 may miss by one next to a power of ten: one more try.
  for (int essai = 0; essai < 2; ++essai) {
    const int decalage = decimals - e;
    if (decalage > kPuissanceMax || decalage < -kPuissanceMax) return false;
    const double x = decalage >= 0 ? a * kPuissances[decalage] : a / kPuissances[-decalage];
    if (x < plancher) {
      --e;
      continue;
    }
    if (x >= plancher * 10) {
      ++e;
      continue;
    }
    if (!entierSur(x, n)) return false;
    if (static_cast<double>(n) == plancher * 10) {  // 9.995 -> 10.0: one digit more
      n /= 10;
      ++e;
    }
    return true;
  }
  return false;
}

}  // namespace

std::string scientificDecimals(double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  uint64_t n = 0;
  int e = 0;
  FifteenDigits f;
  if (mantisseProche(v, decimals, n, e)) {
    for (char& c : f.d) c = '0';
    for (int k = decimals; k >= 0; --k) {
      f.d[k] = static_cast<char>('0' + n % 10);
      n /= 10;
    }
    f.e = e;
  } else {
    f = fifteenDigits(std::fabs(v));
    roundFifteen(f, decimals + 1, false);
  }
  const bool zero = f.zero();
  e = zero ? 0 : f.e;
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

#include "calc/tarvelo/formes_tarvelo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/number_forms.h"

namespace gelva::tarvelo {
namespace {

// Digits rounded to `significant` digits, in the print form of numbers, with a zero put back
// before a leading point.
std::string texteArrondi(double v, int significant, bool single) {
  if (!std::isfinite(v) || v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
  const double r = std::strtod(buf, nullptr);
  return single ? CStrSingle(static_cast<float>(r)) : CStr(r);
}

}  // namespace

std::string texteExact(double v) { return CStr(v); }

std::string texteNombre(double v) { return texteArrondi(v, 15, false); }
std::string texteNombreSingle(float v) { return texteArrondi(v, 7, true); }

std::string F2(double v) { return Format(v, "0.00"); }
std::string Sci(double v) { return Format(v, "0.00E+00"); }

std::string R(std::string_view s, size_t n) {
  if (s.size() >= n) return std::string(s);
  return std::string(n - s.size(), ' ') + std::string(s);
}

std::string champTable(std::string_view s, size_t n) {
  if (s.size() >= n) return " " + std::string(s);
  return R(s, n);
}

std::string StrF2(double v) { return Str(Val(F2(v))); }

}  // namespace gelva::tarvelo

/*
 * Formats numbers and pads fields for the listing and the result table.
 */
#include "calc/tarvelo/formes_tarvelo.h"

#include "base/fixed_decimals.h"
#include "base/number_forms.h"

namespace gelva::tarvelo {

std::string texteNombre(double v) { return CStr(v); }
std::string texteNombreSingle(float v) { return CStrSingle(v); }

std::string F2(double v) { return fixedDecimals(v, 2); }
std::string Sci(double v) { return scientificDecimals(v, 2); }

std::string R(std::string_view s, size_t n) {
  std::string out;
  // The guard keeps the unsigned subtraction from wrapping on longer texts.
  if (s.size() < n) out.assign(n - s.size(), ' ');
  out += s;
  return out;
}

std::string champTable(std::string_view s, size_t n) {
  // With n = 5, "12345" becomes six characters wide, so neighbouring fields never touch.
  if (s.size() >= n) return " " + std::string(s);
  return R(s, n);
}

std::string StrF2(double v) { return Str(Val(F2(v))); }

}  // namespace gelva::tarvelo

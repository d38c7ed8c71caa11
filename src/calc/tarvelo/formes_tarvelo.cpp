#include "calc/tarvelo/formes_tarvelo.h"

#include "base/number_forms.h"

namespace gelva::tarvelo {

std::string texteNombre(double v) { return CStr(v); }
std::string texteNombreSingle(float v) { return CStrSingle(v); }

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

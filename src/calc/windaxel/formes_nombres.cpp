#include "calc/windaxel/formes_nombres.h"

#include "base/number_forms.h"

namespace gelva::windaxel {
std::string formeTable(double v) { return Format(v, "0.00"); }

std::string formeListing(double v) {
  std::string s = Format(v, "0.00");
  if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
  return s;
}

std::string formeCourte(double v) { return CStr(v); }
std::string formeCourteSingle(float v) { return CStrSingle(v); }

}  // namespace gelva::windaxel

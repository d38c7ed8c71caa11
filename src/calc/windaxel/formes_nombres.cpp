#include "calc/windaxel/formes_nombres.h"

#include "base/number_forms.h"

namespace gelva::windaxel {
namespace {

std::string avecZeroInitial(std::string s) {
  if (s.rfind(".", 0) == 0) return "0" + s;
  if (s.rfind("-.", 0) == 0) return "-0" + s.substr(1);
  return s;
}

}  // namespace

std::string formeTable(double v) { return Format(v, "0.00"); }

std::string formeListing(double v) {
  std::string s = Format(v, "0.00");
  if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
  return s;
}

std::string formeCourte(double v) { return avecZeroInitial(numberDigits(v)); }
std::string formeCourteSingle(float v) { return avecZeroInitial(numberDigitsSingle(v)); }

}  // namespace gelva::windaxel

/*
 * Turns numbers into the texts of the result files, with two fixed decimals for columns and the
 * shortest form for sentences.
 */
#include "calc/windaxel/formes_nombres.h"

#include "base/fixed_decimals.h"
#include "base/number_forms.h"

namespace gelva::windaxel {

std::string formeTable(double v) { return fixedDecimals(v, 2); }

std::string formeListing(double v) {
  std::string s = fixedDecimals(v, 2);
  if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
  return s;
}

std::string formeCourte(double v) { return CStr(v); }
// A float has its own form because widening 0.6f to double would bring out digits such as
// 0.600000023841858.
std::string formeCourteSingle(float v) { return CStrSingle(v); }

}  // namespace gelva::windaxel

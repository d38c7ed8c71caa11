#include "results/curve_list_edits.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::results {

namespace {
bool holds(const CurveList& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}
}  // namespace

bool addCurve(CurveList& drawn, const std::string& text) {
  if (holds(drawn, text) || Trim(text).empty()) return false;
  drawn.push_back(text);
  return true;
}

bool removeCurve(CurveList& drawn, std::optional<size_t> selected) {
  if (!selected || *selected >= drawn.size() || drawn.size() < 2) return false;
  drawn.erase(drawn.begin() + static_cast<std::ptrdiff_t>(*selected));
  return true;
}

bool addAllCurves(CurveList& drawn, const CurveList& available) {
  drawn.clear();
  // Each name once, so a list holding a name twice cannot draw that curve twice.
  for (const auto& item : available)
    if (!Trim(item).empty() && !holds(drawn, item)) drawn.push_back(item);
  return true;
}

}  // namespace gelva::results

#include "tools/ostrival/chart_tables.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/number_forms.h"
#include "results/depth_profiles.h"

namespace gelva::ostrival {

int drawnColumn(int position) { return position < 0 ? 1 : position + 2; }

int storeCurve(const std::string& entry) { return results::numeroCourbe(entry); }

namespace {

// The points of one store curve as a chart draws them: the quantity and the depth negated, to
// five decimals, up to the first point whose quantity is missing.
std::vector<std::pair<double, double>> curvePoints(const PointStore& store, int curve, int column) {
  constexpr int kDecimals = 5;  // the "#.#####" of the drawing
  std::vector<std::pair<double, double>> points;
  for (int p = 1; p <= PointStore::kPoints; ++p) {
    const double x = formattedValue(store.at(curve, column, p), kDecimals);
    if (x == Marque_Sans_Valeur || x == -Marque_Sans_Valeur) break;
    points.emplace_back(x, formattedValue(-static_cast<double>(store.at(curve, 2, p)), kDecimals));
  }
  return points;
}

}  // namespace

charts::DonneesGraphe chartTable(const PointStore& store, const std::vector<std::string>& shown, int column) {
  // A curve shown twice is worked out once.
  std::map<int, std::vector<std::pair<double, double>>> curves;
  size_t rows = 1;
  for (const std::string& entry : shown) {
    const int c = storeCurve(entry);
    auto it = curves.find(c);
    if (it == curves.end()) it = curves.emplace(c, curvePoints(store, c, column)).first;
    rows = std::max(rows, it->second.size());
  }
  charts::DonneesGraphe table(rows, std::vector<charts::Cellule>(2 * shown.size() + 1));
  for (size_t e = 0; e < shown.size(); ++e) {
    const auto& points = curves.at(storeCurve(shown[e]));
    for (size_t p = 0; p < points.size(); ++p) {
      table[p][2 * e] = points[p].first;
      table[p][2 * e + 1] = points[p].second;
    }
  }
  return table;
}

results::Placements chartWindowLayout(const WindowSizes& s) {
  const double W = s.outerWidth, H = s.outerHeight;
  results::Placements p;
  const double chartWidth = W * 0.188;
  for (int k = 1; k <= 5; ++k) {
    const double left = W * ((k - 1) * 0.198 + 0.005);
    p["MSChart" + std::to_string(k)] = {left, H * 0.01, chartWidth, H * 0.77, {}};
    p["Combo" + std::to_string(k)] = {left, H * 0.78, chartWidth, {}, {}};
  }
  auto left = [&](int k) { return *p["Combo" + std::to_string(k)].left; };
  const double boxWidth = chartWidth, bottom = H * 0.85;
  p["Command1"] = {left(5), bottom, boxWidth, {}, {}};
  p["Command2"] = {left(4), bottom, boxWidth, {}, {}};
  p["Combo7"] = {left(2), bottom, boxWidth * 0.65, {}, {}};
  p["Command3"] = {left(2) + boxWidth * 0.7, bottom, {}, {}, {}};
  p["Command4"] = {left(3) + boxWidth * 0.1, bottom, {}, {}, {}};
  p["Command5"] = {left(2) + boxWidth * 0.9, bottom, {}, {}, {}};
  p["Combo8"] = {left(3) + chartWidth * 0.25, bottom, chartWidth * 0.75, {}, {}};
  p["Image1"] = {s.innerWidth - s.imageWidth * 1.1, s.innerHeight - s.imageHeight * 1.1, {}, {}, {}};
  return p;
}

}  // namespace gelva::ostrival

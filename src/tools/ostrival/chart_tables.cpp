#include "tools/ostrival/chart_tables.h"

#include "base/number_forms.h"
#include "results/depth_profiles.h"

namespace gelva::ostrival {

int drawnColumn(int position) { return position < 0 ? 1 : position + 2; }

int storeCurve(const std::string& entry) { return results::numeroCourbe(entry); }

charts::DonneesGraphe chartTable(const PointStore& store, const std::vector<std::string>& shown, int column) {
  const size_t columns = 2 * shown.size() + 1;
  charts::DonneesGraphe table(PointStore::kPoints + 1, std::vector<charts::Cellule>(columns));
  for (size_t e = 0; e < shown.size(); ++e) {
    const int c = storeCurve(shown[e]);
    for (int p = 1; p <= PointStore::kPoints; ++p) {
      const double x = Val(Format(store.at(c, column, p), "#.#####"));
      if (x == Marque_Sans_Valeur || x == -Marque_Sans_Valeur) break;
      const double y = Val(Format(-static_cast<double>(store.at(c, 2, p)), "#.#####"));
      auto& row = table[static_cast<size_t>(p - 1)];
      row[2 * e] = x;
      row[2 * e + 1] = y;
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

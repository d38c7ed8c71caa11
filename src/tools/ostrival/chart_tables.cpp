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

constexpr int kDecimals = 5;  // the "#.#####" of the drawing

// One store curve as the charts draw it, to five decimals: for each column asked, its
// quantities up to the first point whose quantity is missing; the levels (the reference level
// less the depth) as far as the longest of them, worked out once for every chart.
struct CurvePoints {
  std::vector<std::vector<double>> quantities;
  std::vector<double> levels;

  CurvePoints(const PointStore& store, int curve, const std::vector<int>& columns, double referenceLevel) {
    for (const int column : columns) {
      std::vector<double>& q = quantities.emplace_back();
      for (int p = 1; p <= PointStore::kPoints; ++p) {
        const double x = formattedValue(store.at(curve, column, p), kDecimals);
        if (x == Marque_Sans_Valeur || x == -Marque_Sans_Valeur) break;
        q.push_back(x);
      }
      for (size_t p = levels.size(); p < q.size(); ++p)
        levels.push_back(
            formattedValue(referenceLevel - static_cast<double>(store.at(curve, 2, static_cast<int>(p) + 1)), kDecimals));
    }
  }
};

// The lists' room along the bottom: from the first chart's edge to "Imprimer" (the fourth
// box's edge), less the three buttons and the blanks between the five.
double listsRoom(const WindowSizes& s) {
  const double W = s.outerWidth;
  double buttons = 0;
  for (double b : s.listButtons) buttons += b;
  return W * (3 * 0.198) - kListGap - buttons - 4 * kListGap;
}

}  // namespace

charts::TableNombres chartTable(const PointStore& store, const std::vector<std::string>& shown, int column,
                                double referenceLevel) {
  return std::move(chartTables(store, shown, {column}, referenceLevel).front());
}

std::vector<charts::TableNombres> chartTables(const PointStore& store, const std::vector<std::string>& shown,
                                              const std::vector<int>& columns, double referenceLevel) {
  // A curve shown twice is worked out once.
  std::map<int, CurvePoints> curves;
  std::vector<const CurvePoints*> entries;
  for (const std::string& entry : shown) {
    const int c = storeCurve(entry);
    auto it = curves.find(c);
    if (it == curves.end()) it = curves.emplace(c, CurvePoints(store, c, columns, referenceLevel)).first;
    entries.push_back(&it->second);
  }
  std::vector<charts::TableNombres> tables;
  for (size_t k = 0; k < columns.size(); ++k) {
    size_t rows = 1;
    for (const CurvePoints* e : entries) rows = std::max(rows, e->quantities[k].size());
    // Numbers only, in one block: a chart of hundreds of curves takes it as it is.
    charts::TableNombres& table = tables.emplace_back(rows, 2 * shown.size() + 1);
    for (size_t e = 0; e < entries.size(); ++e) {
      const std::vector<double>& q = entries[e]->quantities[k];
      for (size_t p = 0; p < q.size(); ++p) {
        table.set(p, 2 * e, q[p]);
        table.set(p, 2 * e + 1, entries[e]->levels[p]);
      }
    }
  }
  return tables;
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
  // The lists in turn with ">", ">>" and "X" between them, each list half the room left.
  const double list = std::max(0.0, listsRoom(s) / 2);
  double x = left(1);
  p["Combo7"] = {x, bottom, list, {}, {}};
  x += list + kListGap;
  const char* const buttons[] = {"Command3", "Command5", "Command4"};
  for (size_t b = 0; b < 3; ++b) {
    p[buttons[b]] = {x, bottom, {}, {}, {}};
    x += s.listButtons[b] + kListGap;
  }
  p["Combo8"] = {x, bottom, list, {}, {}};
  p["Image1"] = {s.innerWidth - s.imageWidth * 1.1, s.innerHeight - s.imageHeight * 1.1, {}, {}, {}};
  return p;
}

double widthForLists(const WindowSizes& s, double listWidth) {
  // The room grows by 0.594 of each twip the window grows.
  const double more = 2 * listWidth - listsRoom(s);
  return more > 0 ? s.outerWidth + more / (3 * 0.198) : s.outerWidth;
}

}  // namespace gelva::ostrival

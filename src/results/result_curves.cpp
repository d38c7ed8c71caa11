#include "results/result_curves.h"

#include <algorithm>
#include <array>

#include "base/champs.h"
#include "base/number_forms.h"
#include "results/module_numbers.h"

namespace gelva::results {

VerticalAxis verticalAxisFor(int module, std::string_view joravenReferenceLevel) {
  VerticalAxis axis;
  // Depths plot downwards; SARTOVINE's abscissa runs along its beam and plots as it is.
  if (module == kHaliko || module == kJoraven || module == kOstrival) axis.sign = -1;
  if (module == kJoraven)
    axis.offset = isNumber(joravenReferenceLevel) ? std::optional<double>(Val(joravenReferenceLevel)) : std::nullopt;
  return axis;
}

CurveArrays Charge_Colonnes_Resultats(const ResultTable& table, size_t k, const std::vector<std::string>& available,
                                      const std::vector<std::string>& chosen, int module,
                                      std::string_view joravenReferenceLevel) {
  CurveArrays arrays;
  arrays.curveCount = std::max<size_t>(1, chosen.size());
  const ResultSection* section = table.section(k);
  if (!section) return arrays;

  const VerticalAxis axis = verticalAxisFor(module, joravenReferenceLevel);
  // Grid row r (1 to n) is line r + 1 counted from 0; its curve number is its line's field 1,
  // and the last row, the empty end of the section, is no curve's. The rows of a curve are
  // found by the section's runs of field 1, never read row by row.
  const size_t n = static_cast<size_t>(std::max(0, Compte_Lignes_Tableau(*section)));
  const std::vector<ResultSection::Run>& runs = section->firstFieldRuns();

  // One point of a curve: its row among the curve's rows, its seven quantities and its height.
  struct Point {
    size_t row;
    std::array<std::optional<double>, kQuantityCount> quantities;
    std::optional<double> vertical;
  };
  std::vector<std::vector<Point>> curves(arrays.curveCount);
  size_t rows = 1;
  size_t curveIndex = 0;
  for (size_t c = 1; c <= arrays.curveCount; ++c) {
    if (c <= chosen.size()) {
      for (size_t m = 0; m < available.size(); ++m)
        if (available[m] == chosen[c - 1]) curveIndex = m;
    }
    const double wanted = static_cast<double>(curveIndex + 1);
    // The curve's points from its first one on, the rows between them that give no point
    // kept as gaps; the rows after a row of a higher curve are not the curve's.
    std::optional<size_t> first;
    for (const ResultSection::Run& run : runs) {
      if (run.end <= 2) continue;  // the titles
      if (run.value > wanted) break;
      if (run.value != wanted) continue;
      for (size_t line = std::max<size_t>(run.first, 2); line < run.end && line <= n; ++line) {
        const size_t r = line - 1;
        // Field 2 is the height, fields 3 to 9 the quantities; views into the line, no copies.
        const auto fields = firstFields<kQuantityCount + 2>(section->lines[line]);
        if (fields[1].empty()) continue;
        if (!first) first = r;
        Point& p = curves[c - 1].emplace_back();
        p.row = r - *first;
        if (axis.offset) p.vertical = axis.sign * Val(fields[1]) + *axis.offset;
        for (size_t q = 1; q <= kQuantityCount; ++q)
          if (!fields[q + 1].empty()) p.quantities[q - 1] = Val(fields[q + 1]);
        rows = std::max(rows, p.row + 1);
      }
    }
  }

  // Rows enough for the longest curve; curve c owns columns 2c - 2 and 2c - 1.
  const size_t columnCount = 2 * arrays.curveCount + 1;
  for (ChartTable& t : arrays.columns) t = ChartTable(rows, columnCount);
  for (size_t c = 0; c < curves.size(); ++c)
    for (const Point& p : curves[c])
      for (size_t q = 0; q < kQuantityCount; ++q) {
        if (!p.quantities[q]) continue;
        arrays.columns[q].set(p.row, 2 * c, *p.quantities[q]);
        arrays.columns[q].set(p.row, 2 * c + 1, p.vertical.value_or(ChartTable::kVide));
      }
  return arrays;
}

CurveArrays Charge_Colonnes_Resultats(const std::filesystem::path& path, size_t k,
                                      const std::vector<std::string>& available,
                                      const std::vector<std::string>& chosen, int module,
                                      std::string_view joravenReferenceLevel, FileError* error) {
  return Charge_Colonnes_Resultats(Lit_Sections_Resultats(path, error), k, available, chosen, module,
                                   joravenReferenceLevel);
}

CurveDraw Trace_Courbe_Resultats(int module, int choice) {
  CurveDraw draw;
  if (module == kTarvelo) return draw;
  if (choice == 0) draw.visible = false;
  if (choice >= 1 && choice <= kQuantityCount) draw.quantity = choice;
  return draw;
}

}  // namespace gelva::results

#include "results/result_curves.h"

#include <algorithm>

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
  // Rows 0 to n, n being the grid rows of the section; columns 0 to 2P.
  const size_t n = static_cast<size_t>(std::max(0, Compte_Lignes_Tableau(*section)));
  const size_t columnCount = 2 * arrays.curveCount + 1;
  for (ChartTable& t : arrays.columns) t.assign(n + 1, std::vector<std::optional<double>>(columnCount));

  size_t curveIndex = 0;
  for (size_t c = 1; c <= arrays.curveCount; ++c) {
    if (c <= chosen.size()) {
      for (size_t m = 0; m < available.size(); ++m)
        if (available[m] == chosen[c - 1]) curveIndex = m;
    }
    const double wanted = static_cast<double>(curveIndex + 1);
    for (size_t r = 1; r <= n; ++r) {
      Champs fields = Decoupe_Champs(section->line(r + 2));
      const double curve = fields.num(1);
      if (curve == wanted && !fields(2).empty()) {
        std::optional<double> vertical;
        if (axis.offset) vertical = axis.sign * fields.num(2) + *axis.offset;
        for (size_t q = 1; q <= kQuantityCount; ++q) {
          if (fields(q + 2).empty()) continue;
          auto& row = arrays.columns[q - 1][r - 1];
          row[2 * c - 2] = fields.num(q + 2);
          row[2 * c - 1] = vertical;
        }
      }
      if (curve > wanted) break;
    }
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

charts::DonneesGraphe chartData(const ChartTable& table) {
  charts::DonneesGraphe data;
  data.reserve(table.size());
  for (const auto& row : table) {
    auto& cells = data.emplace_back();
    cells.resize(row.size());
    for (size_t c = 0; c < row.size(); ++c)
      if (row[c]) cells[c].emplace<double>(*row[c]);
  }
  return data;
}

CurveDraw Trace_Courbe_Resultats(int module, int choice) {
  CurveDraw draw;
  if (module == kTarvelo) return draw;
  if (choice == 0) draw.visible = false;
  if (choice >= 1 && choice <= kQuantityCount) draw.quantity = choice;
  return draw;
}

}  // namespace gelva::results

#pragma once
// The curves of a result table loaded into the seven chart-data arrays of the profile charts,
// and what a quantity chooser does to its chart.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/table_nombres.h"
#include "results/result_sections.h"

namespace gelva::results {

// A chart-data table: rows by columns, a number or nothing. Curve c (from 1) owns columns
// 2c - 2 (the quantity, horizontal) and 2c - 1 (the coordinate, vertical), its points from row
// 0 on in the order of its rows.
using ChartTable = charts::TableNombres;

inline constexpr int kQuantityCount = 7;

struct CurveArrays {
  // `Colonne_Resultat1` .. `Colonne_Resultat7`; quantity q holds field q + 2.
  std::array<ChartTable, kQuantityCount> columns;
  size_t curveCount = 1;  // the curves loaded (the caller's curve count afterwards)

  // Quantity q from 1 to 7.
  const ChartTable& quantity(int q) const { return columns[static_cast<size_t>(q - 1)]; }
};

// Vertical value of a point: sign * coordinate + offset. Profiles of HALIKO, JORAVEN and the
// combination charts plot downwards; JORAVEN from its reference level. SARTOVINE's coordinate
// is the abscissa along the beam, not a depth.
struct VerticalAxis {
  double sign = 1;
  std::optional<double> offset = 0;  // nothing: a reference level that is not a number
};
VerticalAxis verticalAxisFor(int module, std::string_view joravenReferenceLevel = {});

// `Charge_Colonnes_Resultats` as a builder. `available` is the list of all curves
// (`Combo15`, item m names curve m + 1), `chosen` the curves to show (`Combo16`); pass no
// chosen curve when the chooser's text is empty: curve 1 is then loaded. A chosen name that
// `available` does not hold takes the previous chosen curve. A section the table does not
// have loads nothing. Rows whose coordinate field holds no number (empty, "nan", "-inf"), and
// quantity fields that hold none, give no point; rows of a curve after a row of a higher curve number are not loaded.
// The arrays hold the rows of the curves drawn only: each curve's points run from row 0, a row
// of the curve that gives no point, and a row of another curve met among them, leaving an
// empty row (a gap), so a curve is drawn as it would be among all the section's rows. They
// have as many rows as the longest curve, one at least.
CurveArrays Charge_Colonnes_Resultats(const ResultTable& table, size_t k, const std::vector<std::string>& available,
                                      const std::vector<std::string>& chosen, int module,
                                      std::string_view joravenReferenceLevel = {});

// The same from the table a path names, read here, so the curves always come from that
// file whatever sections the caller read last. An unreadable file loads nothing.
CurveArrays Charge_Colonnes_Resultats(const std::filesystem::path& path, size_t k,
                                      const std::vector<std::string>& available,
                                      const std::vector<std::string>& chosen, int module,
                                      std::string_view joravenReferenceLevel = {}, FileError* error = nullptr);

// What a quantity chooser's choice does to its chart (`Trace_Courbe_Resultats`): the chart is
// always made visible; TARVELO's charts keep their own data; choice 0 hides the chart;
// choices 1 to 7 show that quantity's array; anything else leaves the chart as it is.
struct CurveDraw {
  bool visible = true;
  std::optional<int> quantity;  // the array to put into the chart
};
CurveDraw Trace_Courbe_Resultats(int module, int choice);

}  // namespace gelva::results

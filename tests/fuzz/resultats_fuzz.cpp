// A result table as the results window reads it: its sections, the grid of each section and
// the curve arrays of its charts, for every module.
#include "fuzz_support.h"
#include "results/result_curves.h"
#include "results/result_grid.h"
#include "results/result_sections.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("resultats.A01", fuzz::asText(data, size));
  FileError error;
  const results::ResultTable table = results::Lit_Sections_Resultats(path, &error);
  if (error) fuzz::require(table.empty(), "a failed read gave sections");

  const std::vector<std::string> headings{"Cote", "Effort"};
  const std::vector<std::string> available{"1", "2", "3"};
  // The first sections and one past the last.
  const size_t shown = std::min<size_t>(table.sections.size(), 3);
  for (size_t k = 0; k <= shown; ++k) {
    for (int module = 1; module <= 9; ++module) {
      const results::ResultGrid grid = results::Remplit_Grille_Section(table, k, headings, 4, module);
      fuzz::require(grid.headings.size() == 4, "grid without its columns");
      for (size_t r = 0; r < grid.dataRowCount(); ++r)
        fuzz::require(grid.row(r).size() == 4, "grid row of the wrong width");
      const results::CurveArrays curves =
          results::Charge_Colonnes_Resultats(table, k, available, {"2", "9"}, module, "-1.5");
      fuzz::require(curves.curveCount == 2, "curve count not the chosen curves");
    }
  }
  return 0;
}

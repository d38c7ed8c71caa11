// The result tables the curve windows read (.B01 and .B02 of HALIKO, .E01 and .E02 of DORIMA,
// .H02 of WINDAXEL), one after the other in the input: every curve kind built from them, its
// chart model, and the load/displacement curve drawn on its window.
#include <cmath>

#include "fuzz_support.h"
#include "legacy/curves/modele_courbe.h"
#include "legacy/curves/tables_courbes.h"
#include "legacy/curves/trace_charges_deplacements.h"
#include "legacy/curves/types_courbes.h"
#include "project/projet.h"
#include "results/module_numbers.h"
#include "results/result_names.h"

using namespace gelva;
using namespace gelva::legacy;

namespace {

bool fini(double v) { return std::isfinite(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::splitFiles(fuzz::asText(data, size), 5);
  const std::filesystem::path projet = fuzz::scratchFolder() / "projet.gvx";
  const std::string base = baseName(projet.string());
  const struct {
    int module, pieu, numero;
  } tables[] = {{results::kHaliko, 1, 1}, {results::kHaliko, 1, 2}, {results::kDorima, 1, 1},
                {results::kDorima, 1, 2}, {results::kWindaxel, 1, 2}};
  for (size_t i = 0; i < std::size(tables); ++i) {
    const results::ResultFiles f{base, tables[i].module, tables[i].pieu};
    fuzz::putPart(parts, i, f.tableName(tables[i].numero).filename().string());
  }
  // The load/displacement window reads the HALIKO table without a pile number.
  fuzz::putPart(parts, 0, std::filesystem::path(base + ".B01").filename().string());

  EntreesCourbes e;
  e.Chemin_Projet = projet.string();
  e.Increment_Haliko = 2;
  e.Cote_Tete_Haliko = "0";
  e.Cote_Tete = "0";
  e.coteBase = "-20";
  for (int type = 1; type <= 10; ++type) {
    e.Type_Courbe = type;
    const GrapheCourbe g = construitCourbe(e, [](int k) { return "T" + std::to_string(k); });
    for (const SerieCourbe& s : g.series)
      for (const auto& p : s.points) fuzz::require(fini(p.x) && fini(p.y), "a curve point that is not finite");
    modeleCourbe(g, g.tailles);
  }

  if (const auto lignes = lignesTable(base + ".B01")) {
    const CourbeChargesDeplacements c = courbeChargesDeplacements(pointsChargeDeplacement(*lignes));
    const TraceChargesDeplacements t = traceChargesDeplacements(c, 5910, 6255);
    for (const Segment& s : t.segments)
      fuzz::require(fini(s.x1) && fini(s.y1) && fini(s.x2) && fini(s.y2), "a segment that is not finite");
  }
  return 0;
}

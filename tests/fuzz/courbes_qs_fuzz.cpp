// The pile-type list and the skin-friction curve table of a language folder, and the curves
// they propose for every pile type and soil class.
#include "calc/windaxel/courbes_qs.h"
#include "fuzz_support.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::splitFiles(fuzz::asText(data, size), 2);
  fuzz::putPart(parts, 0, "TypPieu.txt");
  fuzz::putPart(parts, 1, "qs.txt");
  const windaxel::TableCourbesQs table = windaxel::chargeTableCourbesQs(fuzz::scratchFolder());
  fuzz::require(table.typesPieux.size() <= windaxel::kMaxTypesPieux, "more pile types than the list holds");
  fuzz::require(table.courbes.size() == table.typesPieux.size(), "curves not one set per pile type");
  for (int t = 0; t <= static_cast<int>(table.typesPieux.size()) + 1; ++t)
    for (int c = 0; c <= windaxel::kNbClassesSol + 1; ++c) {
      const windaxel::PropositionsQs p = windaxel::IdentCourb(table, t, c);
      for (int n : {p.courbe1, p.courbe2, p.reference})
        fuzz::require(n >= 0 && n <= windaxel::kNbCourbesQs, "a proposed curve that does not exist");
    }
  return 0;
}

/*
 * Moves the module data to and from its text block while keeping each profile row's layer
 * reference in step with the project's Ref_Sols table.
 */
#include "calc/tarvelo/section_tarvelo.h"

#include <algorithm>

#include "project/block_reading.h"
#include "base/number_forms.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "soildb/base_sols.h"

namespace gelva::tarvelo {

// The table's references are put into a copy, so saving leaves the held data unchanged.
void SectionTarvelo::write(TextWriter& w, const BlockWriteContext& context) const {
  DonneesTarvelo d = d_;
  const auto& refs = context.base.Ref_Sols[kRefSolsTarvelo];
  for (int r = 1; r <= std::min(d.Nb_Profil_Tarvelo, kMaxLignesProfil); ++r)
    d.Profil[r].refSol = std::to_string(refs[static_cast<size_t>(r)]);
  Ecrit_Tarvelo(d, w);
}

// Parsing fills a copy: on an error neither d_ nor the reference table has been altered. On
// success each reference is normalised by layerReference and stored in both places.
std::optional<BlockReadError> SectionTarvelo::read(TextReader& r, const BlockReadContext& context) {
  DonneesTarvelo d = d_;
  if (auto error = readBlock(r, context, module(), [&](TextReader& block) { return Lit_Tarvelo(block, d); }))
    return error;
  auto& refs = context.base.Ref_Sols[kRefSolsTarvelo];
  for (int r = 1; r <= d.Nb_Profil_Tarvelo; ++r) {
    const int16_t ref = layerReference(Val(d.Profil[r].refSol));
    refs[static_cast<size_t>(r)] = ref;
    d.Profil[r].refSol = std::to_string(ref);
  }
  d_ = std::move(d);
  return std::nullopt;
}

}  // namespace gelva::tarvelo

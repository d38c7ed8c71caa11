/*
 * Writes and reads the module's block while keeping its layer references in step with the shared
 * Ref_Sols table. On writing, the table's references replace those in a copy of the data; on
 * reading, the references read go back into the table.
 */
#include "calc/windaxel/section_windaxel.h"

#include <algorithm>

#include "project/block_reading.h"
#include "calc/windaxel/bloc_windaxel.h"
#include "soildb/base_sols.h"

namespace gelva::windaxel {

void SectionWindaxel::write(TextWriter& w, const BlockWriteContext& context) const {
  DonneesWindaxel d = d_;
  const auto& refs = context.base.Ref_Sols[kRefSolsWindaxel];
  for (int r = 1; r <= std::min(d.Nb_Couches_Pieu, kMaxCouchesPieu); ++r)
    d.Couches[static_cast<size_t>(r - 1)].Ref_Sol = refs[static_cast<size_t>(r)];
  Ecrit_Windaxel(d, w);
}

std::optional<BlockReadError> SectionWindaxel::read(TextReader& r, const BlockReadContext& context) {
  // Reading fills a copy, so an error leaves both d_ and the table as they were.
  DonneesWindaxel d = d_;
  if (auto error = readBlock(r, context, module(), [&](TextReader& block) { return Lit_Windaxel(block, d); }))
    return error;
  auto& refs = context.base.Ref_Sols[kRefSolsWindaxel];
  for (int r = 1; r <= d.Nb_Couches_Pieu; ++r) {
    int& ref = d.Couches[static_cast<size_t>(r - 1)].Ref_Sol;
    ref = layerReference(ref);
    refs[static_cast<size_t>(r)] = static_cast<int16_t>(ref);
  }
  d_ = std::move(d);
  return std::nullopt;
}

}  // namespace gelva::windaxel

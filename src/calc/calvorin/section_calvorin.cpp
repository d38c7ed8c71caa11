#include "calc/calvorin/section_calvorin.h"

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/calvorin_block_extent.h"

namespace gelva::calvorin {

std::optional<BlockReadError> SectionCalvorin::read(TextReader& r, const BlockReadContext& context) {
  const size_t first = r.lineNumber();
  tail_ = 0;
  auto error = RecordSection::read(r, context);
  auto& d = donnees();
  if (context.source == BlockSource::ModuleFile) {
    if (!error)
      for (int i = 1; i <= d.Nb_Couches_Calvorin; ++i) d.Nb_Sous_Couches_Calvorin[static_cast<size_t>(i)].assign(1, '1');
    return error;
  }
  if (!error) {
    tail_ = static_cast<size_t>(d.Nb_Couches_Calvorin);
  } else if (const auto layers = calvorinLayerCount(r, first)) {
    // A refused block still left its sub-layer lines after the title block.
    tail_ = static_cast<size_t>(*layers);
  }
  return error;
}

void SectionCalvorin::writeProjectTail(TextWriter& w) const {
  const auto& d = donnees();
  for (int i = 1; i <= d.Nb_Couches_Calvorin && i <= kMaxCouches; ++i)
    w.line(d.Nb_Sous_Couches_Calvorin[static_cast<size_t>(i)]);
}

void SectionCalvorin::readProjectTail(TextReader& r) {
  auto& d = donnees();
  std::string l;
  // A count left empty, or cut off by the end of the file, is one sub-layer.
  for (size_t k = 1; k <= tail_; ++k) {
    const bool lu = r.readLine(l);
    if (k > static_cast<size_t>(d.Nb_Couches_Calvorin)) continue;
    d.Nb_Sous_Couches_Calvorin[k] = !lu || Trim(l).empty() ? std::string(1, '1') : l;
  }
}

}  // namespace gelva::calvorin

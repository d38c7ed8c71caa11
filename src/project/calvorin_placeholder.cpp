/*
 * Steps over a CALVORIN block by its counts and keeps in `tail_` how many lines readProjectTail
 * must later skip, so read has to come first.
 */
#include "project/calvorin_placeholder.h"

#include "base/text_reader.h"
#include "project/calvorin_block_extent.h"

namespace gelva {

std::optional<BlockReadError> CalvorinPlaceholder::read(TextReader& r, const BlockReadContext& context) {
  const size_t first = r.lineNumber();
  // Cleared first, so that a module data file, or a block without a usable layer count, leaves no
  // tail from an earlier block.
  tail_ = 0;
  const auto extent = calvorinBlockExtent(r, first, context.blocksEnd);
  if (!extent) {
    // Counts that do not hold: step to the next section's header as any placeholder does.
    const auto layers = calvorinLayerCount(r, first);
    if (context.source == BlockSource::ProjectFile && layers) tail_ = static_cast<size_t>(*layers);
    return PlaceholderSection::read(r, context);
  }
  if (context.source == BlockSource::ProjectFile) tail_ = static_cast<size_t>(extent->layers);
  seekLine(r, extent->nextLine);
  return skippedNote(first, extent->nextLine);
}

void CalvorinPlaceholder::readProjectTail(TextReader& r) {
  std::string skipped;
  for (size_t k = 0; k < tail_ && r.readLine(skipped); ++k) {
  }
}

}  // namespace gelva

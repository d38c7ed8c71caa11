/*
 * Steps over a block by bounding it with the next later header, moving the reader there and
 * returning a skipped note.
 */
#include "project/module_section_placeholder.h"

#include "base/text_reader.h"

namespace gelva {

std::optional<BlockReadError> PlaceholderSection::read(TextReader& r, const BlockReadContext& context) {
  const size_t first = r.lineNumber();
  const size_t next = nextSectionLine(r, first, id_, context.blocksEnd);
  seekLine(r, next);
  return skippedNote(first, next);
}

BlockReadError PlaceholderSection::skippedNote(size_t first, size_t next) const {
  BlockReadError error;
  error.skipped = true;
  // `next` itself is not counted: 12 to 15 gives 3 lines, and 12 to 12 gives 0.
  error.message = "données " + std::string(name()) + " non lues : " + std::to_string(next > first ? next - first : 0) +
                  " ligne(s) ignorée(s) à partir de la ligne " + std::to_string(first);
  return error;
}

}  // namespace gelva

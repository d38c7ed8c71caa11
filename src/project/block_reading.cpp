#include "project/block_reading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "soildb/base_sols.h"

namespace gelva {

std::optional<BlockReadError> readBlock(TextReader& r, const BlockReadContext& context, ModuleId module,
                                        const std::function<FileError(TextReader&)>& reader) {
  const size_t first = r.lineNumber();
  const auto& lines = r.lines();
  const size_t end = std::max(first, std::min(context.blocksEnd, lines.size() + 1));
  std::string text;
  for (size_t n = first; n < end; ++n) (text += lines[n - 1]) += '\n';
  TextReader block(text);

  if (FileError e = reader(block)) {
    seekLine(r, first + block.lineNumber() - 1);
    // In a project file the block ran into the title block, not into the end of the file.
    if (e.number == FileError::readPastEnd("").number && context.source == BlockSource::ProjectFile)
      return BlockReadError{
          "bloc incomplet : il ne tient pas avant le titre du projet (ligne " + std::to_string(end) + ")", false};
    return BlockReadError{e.description, false};
  }
  const size_t after = first + block.lineNumber() - 1;
  seekLine(r, after);
  if (context.source != BlockSource::ProjectFile) return std::nullopt;

  // The first line of a block is free text (a title) and may read as a header.
  const size_t next = nextSectionLine(r, first + 1, module, context.blocksEnd);
  if (after != next)
    return BlockReadError{"bloc mal formé : il finit ligne " + std::to_string(after - 1) +
                              " alors que la section suivante ou le titre du projet commence ligne " +
                              std::to_string(next),
                          false};
  return std::nullopt;
}

int16_t layerReference(double value) {
  if (!(std::abs(value) <= soildb::kMaxSols + 1)) return 0;
  const int64_t n = CLng(value);
  return n >= 0 && n <= soildb::kMaxSols ? static_cast<int16_t>(n) : 0;
}

}  // namespace gelva

/*
 * Finds where module sections begin by matching whole trimmed lines to the known headers. The line
 * number nextSectionLine returns is what seekLine takes to place a reader. projectBytes prints a
 * section to memory, tail lines directly after the block.
 */
#include "project/module_section.h"

#include <algorithm>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace gelva {

std::optional<ModuleId> moduleOfHeader(std::string_view line) {
  const std::string trimmed = Trim(line);
  for (const auto& m : kModules)
    if (trimmed == m.header) return m.id;
  return std::nullopt;
}

std::string projectBytes(const ModuleSection& section, const soildb::BaseSols& base, int unites) {
  TextWriter w;
  section.write(w, BlockWriteContext{base, unites, BlockForm::Project});
  section.writeProjectTail(w);
  return w.bytes();
}

size_t nextSectionLine(const TextReader& r, size_t from, ModuleId after, size_t blocksEnd) {
  const auto& lines = r.lines();
  const size_t end = std::min(blocksEnd, lines.size() + 1);
  for (size_t n = std::max<size_t>(from, 1); n < end; ++n) {
    auto id = moduleOfHeader(lines[n - 1]);
    // Headers numbered up to `after` count as block text: after module 3, header 2 is passed over
    // and header 5 ends the block.
    if (id && static_cast<int>(*id) > static_cast<int>(after)) return n;
  }
  return std::max(end, from);
}

void seekLine(TextReader& r, size_t lineNumber) {
  // Reading only goes forward, so going back restarts from a rebuilt reader.
  if (lineNumber < r.lineNumber()) {
    std::string text;
    for (const auto& line : r.lines()) (text += line) += '\n';
    r = TextReader(text);
  }
  std::string skipped;
  while (r.lineNumber() < lineNumber && r.readLine(skipped)) {
  }
}

}  // namespace gelva

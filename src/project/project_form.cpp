#include "project/project_form.h"

#include <algorithm>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "project/module_section.h"

namespace gelva {

namespace {
// Text files hold no control characters but the tab (the line ends are already split off).
bool isText(const std::string& line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t') || b == 0x7F;
  });
}
}  // namespace

bool hasProjectForm(const std::vector<std::string>& lines) {
  if (!std::all_of(lines.begin(), lines.end(), isText)) return false;
  std::string text;
  for (const auto& line : lines) (text += line) += '\n';
  const TextReader r(text);

  bool knownHeader = false;
  bool blockToTheEnd = false;  // a present block with no later header runs up to the title
  size_t at = 1;               // the line the next section should start on
  for (const auto& m : kModules) {
    if (at + 1 > lines.size()) return false;  // cut before this section's header and flag
    const auto owner = moduleOfHeader(lines[at - 1]);
    knownHeader = knownHeader || owner.has_value();
    if (owner && static_cast<int>(*owner) > static_cast<int>(m.id)) continue;  // section left out
    const bool flagged = Trim(lines[at]) == "1";
    at += 2;
    blockToTheEnd = false;
    if (flagged) {
      const size_t next = nextSectionLine(r, at, m.id, lines.size() + 1);
      blockToTheEnd = next > lines.size();
      at = next;
    }
  }
  // A block that runs to the end holds the title block too: only the reader can tell.
  return knownHeader && (blockToTheEnd || at + 3 <= lines.size());
}

}  // namespace gelva

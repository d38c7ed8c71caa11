/*
 * Small helpers that prepare the texts a page prints about its project, giving empty strings where
 * there is nothing to show.
 */
#include "printing/page_context.h"

#include "base/number_forms.h"
#include "base/text_reader.h"

namespace gelva::printing {

const std::string& PageContext::studyTitle() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  if (Module_Courant < 1 || Module_Courant > 8) return none;
  return studyTitles[static_cast<size_t>(Module_Courant - 1)];
}

std::string PageContext::valuesFileLine() const { return printing::valuesFileLine(Texte_Valeurs, Fichier_Valeurs); }

std::string valuesFileLine(const std::string& texte, const std::string& fichier) {
  if (Trim(fichier).empty()) return {};
  return Trim(texte) + " " + Trim(fichier);
}

std::array<std::string, 2> readAuthorLines(const std::filesystem::path& path) {
  std::array<std::string, 2> lines;
  auto reader = TextReader::open(path, nullptr);
  if (!reader) return lines;
  reader->readLine(lines[0]);
  // The two reads must stay in order: the second takes up where the first stopped.
  reader->readLine(lines[1]);
  return lines;
}

std::string fileNameOf(const std::string& path) {
  size_t p = path.find_last_of("/\\");
  // A path ending in a separator gives an empty name.
  return p == std::string::npos ? path : path.substr(p + 1);
}

}  // namespace gelva::printing

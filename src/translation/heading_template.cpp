/*
 * Finds and reads the per-language files that head the grids, and finds translated pictures. The
 * path functions look on disk and fall back to the French file, but they return a path even if
 * nothing exists there. A missing template therefore shows up only in readHeadingTemplate, as the
 * error in its result.
 */
#include "translation/heading_template.h"

#include <algorithm>

#include "base/text_reader.h"
#include "translation/language_files.h"

namespace gelva::translation {

std::string gridTemplateName(std::string_view prefix, int n) {
  return std::string(prefix) + "grid" + std::to_string(n) + ".txt";
}

std::string resultTemplateName(std::string_view prefix, int n) {
  return std::string(prefix) + "res" + std::to_string(n) + ".txt";
}

std::filesystem::path headingTemplatePath(const std::filesystem::path& programFolder,
                                          std::string_view Dossier_Langue, std::string_view fileName) {
  const std::filesystem::path modules = programFolder / "modules";
  if (Dossier_Langue.empty()) return modules / std::string(fileName);
  std::filesystem::path own = modules / std::string(Dossier_Langue) / std::string(fileName);
  const std::string_view french = languageFileNames(kFrench).folder;
  // With an error code, exists does not throw; a path that can't be examined counts as missing and
  // leads to the French file.
  std::error_code ec;
  if (Dossier_Langue == french || std::filesystem::exists(own, ec)) return own;
  std::filesystem::path stand = modules / std::string(french) / std::string(fileName);
  return std::filesystem::exists(stand, ec) ? stand : own;
}

std::filesystem::path languagePicturePath(const std::filesystem::path& programFolder,
                                          std::string_view Dossier_Langue, std::string_view picture) {
  const std::filesystem::path own = programFolder / std::filesystem::path(std::string(picture));
  if (Dossier_Langue.empty() || Dossier_Langue == languageFileNames(kFrench).folder) return own;
  // The language folder goes in beside the picture, just before its file name, not at the head of
  // the path.
  const std::filesystem::path translated = own.parent_path() / std::string(Dossier_Langue) / own.filename();
  std::error_code ec;
  return std::filesystem::exists(translated, ec) ? translated : own;
}

Headings readHeadingTemplate(const std::filesystem::path& path, std::optional<size_t> columns) {
  Headings result;
  auto reader = TextReader::open(path, &result.error);
  if (!reader) {
    if (!result.error) result.error = FileError::fileNotFound(path.string());
    return result;
  }
  const auto& lines = reader->lines();
  // Without a count, `wanted` equals the number of lines and the end can't be passed. With 5
  // columns asked and 3 lines in the file, 3 headings are kept and the error is set.
  const size_t wanted = columns.value_or(lines.size());
  const size_t n = std::min(wanted, lines.size());
  result.headings.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
  if (n < wanted) result.error = FileError::readPastEnd(path.string());
  return result;
}

}  // namespace gelva::translation

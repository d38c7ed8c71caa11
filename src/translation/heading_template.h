#pragma once
// Heading templates: per-language files that give, line by line, the texts of a grid's
// heading row (row 0), line k heading column k - 1. They live in
// <program folder>/modules/<language folder>/; "cvrgrid1.txt" heads CALVORIN's Grid1,
// "cvrres1.txt" its first result table, "base.txt" the soil-layer database grid.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"

namespace gelva::translation {

inline constexpr std::string_view kBaseTemplate = "base.txt";

// "<prefix>grid<n>.txt": headings of input grid n of a module window.
std::string gridTemplateName(std::string_view prefix, int n);
// "<prefix>res<n>.txt": headings of result table n of a module.
std::string resultTemplateName(std::string_view prefix, int n);

// <programFolder>/modules/<Dossier_Langue>/<fileName>, or <programFolder>/modules/<fileName>
// when the language folder name is empty. Where a language's folder or its file is missing
// the French template stands in (an English session reads modules/Francais/<fileName>), so a
// module's templates are written once, in French, and translated as they come. When the
// French one is missing too, the language's own path is named.
std::filesystem::path headingTemplatePath(const std::filesystem::path& programFolder,
                                          std::string_view Dossier_Langue, std::string_view fileName);

// A picture the program ships, named by its path under the program folder ("aide/tvq1.svg"),
// in the language's own drawing where there is one: "aide/<Dossier_Langue>/tvq1.svg". French,
// and a language without that drawing, take the picture itself (the French drawing).
std::filesystem::path languagePicturePath(const std::filesystem::path& programFolder,
                                          std::string_view Dossier_Langue, std::string_view picture);

struct Headings {
  // headings[c] is the text of heading cell (0, c).
  std::vector<std::string> headings;
  // Set when the file cannot be read, or ends before the lines asked for (the headings read
  // so far are kept); the window reading the template decides what to do with it.
  FileError error;
};

// The first `columns` lines of a template (lines past them are not read), or every line
// when no count is given (the printing of result tables).
Headings readHeadingTemplate(const std::filesystem::path& path, std::optional<size_t> columns = std::nullopt);

}  // namespace gelva::translation

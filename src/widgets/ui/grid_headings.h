#pragma once
// The heading row of a window's grid from its template file. A template that cannot be read, or
// ends before the grid's columns, is said in the common error box the first time the window
// reads it; filled again (Annuler, another pile, another model) the window says it no more, and
// the grid keeps the headings that were read. A heading that names a unit names the project's.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "translation/heading_template.h"

class QWidget;

namespace gelva {

translation::Headings windowHeadings(QWidget* window, const std::filesystem::path& path,
                                     std::optional<size_t> columns);
// The template <prefix>grid<n>.txt of the language's folder.
translation::Headings gridHeadings(QWidget* window, std::string_view prefix, int n, std::optional<size_t> columns);

}  // namespace gelva

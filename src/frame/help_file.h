#pragma once
// Where the program's help lives: the help file in the program folder, in whichever form the
// desktop can show, and the maker's web page.
#include <filesystem>
#include <optional>
#include <string_view>

namespace gelva::app {

inline constexpr std::string_view kAdresseWebKestovan = "https://www.kestovan.fr/";

// The help file "aide_geLva" of the folder: .html first, then .pdf, then .HLP, each name and
// extension matched without regard to case. Nothing when there is none.
std::optional<std::filesystem::path> findHelpFile(const std::filesystem::path& programFolder);

}  // namespace gelva::app

#pragma once
// The line that separates the sections (load cases) of result tables and listings.
#include <string_view>

namespace gelva {

inline constexpr std::string_view Marqueur_Section = "#zembo###";

}  // namespace gelva

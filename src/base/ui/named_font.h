#pragma once
// A font named as the program's files and drawings name it (a font tag, a chart, a page).
#include <QFont>
#include <string_view>

namespace gelva {

// `family` in `points`, shown in that family when the desktop has it, else in the installed
// family that stands for it (base/font_families.h); a fixed-pitch name stays fixed-pitch.
QFont namedFont(std::string_view family, double points, bool bold = false, bool italic = false,
                bool underline = false);

}  // namespace gelva

#pragma once
// The font families that listings, charts and printed pages name (the font tags' "Lucida
// Console", Arial...) and the families installed with the program (scripts/deps.sh) that stand
// for them on a Linux desktop: metric-compatible faces where they exist and a fixed-pitch face
// for a fixed-pitch name, so that a listing's columns and a page's lines keep their places.
#include <string>
#include <string_view>

namespace gelva {

// The installed family that shows `named` (compared without case); a name the table does not
// hold is kept as it is.
std::string installedFamily(std::string_view named);
// Whether `named` is one of the fixed-pitch families of the table.
bool fixedPitchFamily(std::string_view named);

}  // namespace gelva

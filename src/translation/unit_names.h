#pragma once
// The unit names a caption, a heading or a listing writes beside values held in the project's
// working unit: kN and kPa, or MN and MPa. Texts (language files, heading templates, layouts)
// are written with kN and kPa; they are shown with the project's unit.
#include <string>
#include <string_view>
#include <vector>

namespace gelva::translation {

// `texte` with each unit name standing alone (not inside a word) given the unit of `unites`
// (1: MN and MPa; any other factor: kN and kPa): "kPa" and "MPa", "kN" and "MN", also in their
// compounds ("kN/m3", "kN.m", "kPa/m"). Either spelling is turned into the other, so a caption
// shown in one unit can be shown again in the other.
std::string nomsUnites(std::string_view texte, int unites);
// The same for each text of a heading row, in place.
void nomsUnites(std::vector<std::string>& textes, int unites);

}  // namespace gelva::translation

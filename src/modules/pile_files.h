#pragma once
// The side files of a module that keeps up to ten piles beside the project (<base>_1.hlo ...
// <base>_10.hlo): what goes with the module's data when the user removes them, at the next
// save (Projet::removedPiles).
#include <string>
#include <string_view>
#include <vector>

namespace gelva {

class Projet;

// The side files of piles 1 to 10 that stand for the project's base name and the module's
// extension, in any case of letters, in pile order; none for a project never saved.
std::vector<std::string> pileFilesOf(const Projet& projet, std::string_view extension);

}  // namespace gelva

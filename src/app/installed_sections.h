#pragma once
// The modules whose sections GELVA reads and writes; the others stay placeholders.
#include <memory>

#include "project/module_section.h"

namespace gelva {
class Projet;

// A new, reset section of the module: its real section when GELVA has one, else a placeholder.
std::unique_ptr<ModuleSection> makeSection(ModuleId id);

// Puts the real section of every such module into the project, in place of what it holds.
void installSections(Projet& projet);

}  // namespace gelva

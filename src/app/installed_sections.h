#pragma once
// The modules whose sections GELVA reads and writes; the others stay placeholders.
namespace gelva {
class Projet;

// Puts the real section of every such module into the project, in place of what it holds.
void installSections(Projet& projet);

}  // namespace gelva

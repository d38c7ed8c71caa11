#pragma once
// The sixteen-colour palette that scene, page and profile colours come from, as numbers &HBBGGRR.
#include <cstdint>

namespace gelva {

using Couleur = std::int32_t;

// QBColor(index) for index 0..15; any other index gives black.
Couleur QBColor(int index);

}  // namespace gelva

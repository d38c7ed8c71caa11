#pragma once
// The sixteen-colour palette every scene colour comes from, as numbers &HBBGGRR.
#include <cstdint>

namespace gelva::scene3d {

using Couleur = std::int32_t;

// QBColor(index) for index 0..15; any other index gives black.
Couleur QBColor(int index);

// The colour the 3D view keys on: dark-blue points make the soil block and set the
// vertical centring and the fit of the view.
inline constexpr Couleur kBleuFonce = 0x800000;

}  // namespace gelva::scene3d

#pragma once
// The load case the QUENDRA window shows, for the 3D scene: "1" while the window is closed.
#include <string>

namespace gelva::quendra {

std::string casAffiche();

}  // namespace gelva::quendra

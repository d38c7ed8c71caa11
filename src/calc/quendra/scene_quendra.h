#pragma once
// The QUENDRA model in the 3D scene: its own axes (Z second, Y mirrored), one block 5 deep,
// each pile as a stroke 5 long with its local frame at its head, and on request the head
// forces of the load case the window shows as three arrows at the origin. The model's y runs
// along the scene's -Y.
#include <functional>
#include <string>

#include "calc/quendra/donnees_quendra.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::quendra {

// Appends the QUENDRA scene to the emptied store; nothing without a pile. `cas` is the load
// case the window shows, its number as text ("" for none: no forces drawn); `axeX` the label
// of the first axis.
void scene_quendra(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesQuendra& d,
                   const std::string& cas, const std::string& axeX);

// The builder registered for module 5: data, case shown and first axis label read at each
// rebuild. A missing data source draws nothing.
scene3d::SceneBuilder builderQuendra(std::function<const DonneesQuendra*()> donnees,
                                     std::function<std::string()> cas, std::function<std::string()> axeX);

}  // namespace gelva::quendra

#pragma once
// The SARTOVINE model in the 3D scene: the common axes, soil block and layer outlines (depths
// from the level of the beam's axis), the loaded surfaces as boxes q/20 high, the beam cut
// into its elements, each a box whose height grows with its product of inertia, and the
// trapezoidal loads over single elements.
#include <functional>
#include <string>

#include "calc/sartovine/donnees_sartovine.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::sartovine {

// Height of the elements of a segment whose product of inertia is the largest of the beam's
// (ln 100), and the least any element is drawn with.
inline constexpr double kHauteurMinimale = 0.5;

// Appends the SARTOVINE scene to the emptied store; nothing without a layer. `nomSol` gives
// the name of a database layer by index (0: the independent layer). An element whose product
// of inertia is not positive is drawn at the least height; a trapezoidal load on an element
// the beam does not have draws nothing.
void scene_sartovine(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesSartovine& d,
                     const std::function<std::string(int)>& nomSol);

// The builder registered for module 6: data and names read at each rebuild. A missing data
// source draws nothing.
scene3d::SceneBuilder builderSartovine(std::function<const DonneesSartovine*()> donnees,
                                       std::function<std::string(int)> nomSol);

}  // namespace gelva::sartovine

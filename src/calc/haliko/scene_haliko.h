#pragma once
// The HALIKO pile in the 3D scene: the common axes, soil block and layer outlines from the pile
// head down to the base of the last layer, then the pile, inclined by its inclination: a shaft
// of eighteen facets for a circular section, a square shaft for any other one.
#include <functional>
#include <string>

#include "calc/haliko/donnees_haliko.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::haliko {

// Appends the pile shown to the emptied store; nothing without a layer. `nomSol` gives the
// name of a database layer by index (0: the independent layer). An inclination that holds no
// number (the reset leaves it empty) is a vertical pile.
void scene_haliko(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesHaliko& d,
                  const std::function<std::string(int)>& nomSol);

// The builder registered for module 3: data and names read at each rebuild. A missing data
// source draws nothing.
scene3d::SceneBuilder builderHaliko(std::function<const DonneesHaliko*()> donnees,
                                    std::function<std::string(int)> nomSol);

}  // namespace gelva::haliko

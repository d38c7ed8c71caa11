#pragma once
// The DORIMA model in the 3D scene: the common axes, soil block and layer outlines, the piles
// of one elementary mesh (one, three or nine) as octagonal shafts whose width follows each
// layer, the surface stress Q1 as a box over the mesh and the water-table sign.
#include <functional>
#include <string>

#include "calc/dorima/donnees_dorima.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::dorima {

// Appends the DORIMA scene to the emptied store; nothing without a layer. `nomSol` gives the
// name of a database layer by index (0: the independent layer). A scene beyond the store's
// capacity (nine piles over more than 25 layers) stops where the store is full.
void scene_dorima(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesDorima& d,
                  const std::function<std::string(int)>& nomSol);

// The builder registered for module 2: data and names read at each rebuild. A missing data
// source draws nothing.
scene3d::SceneBuilder builderDorima(std::function<const DonneesDorima*()> donnees,
                                    std::function<std::string(int)> nomSol);

}  // namespace gelva::dorima

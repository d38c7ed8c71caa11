#pragma once
// The WINDAXEL model in the 3D scene: the common axes, soil block and layer outlines, and the
// pile as 18 red facets (circular pile) or a red square shaft (any other shape).
#include <functional>
#include <string>

#include "calc/windaxel/donnees_windaxel.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::windaxel {

// The stop criterion the pile is drawn to: the length criterion and the length as typed.
struct CritereScene {
  bool longueur = false;
  std::string valeur;
};

// The working criterion of the module data, for when the window is not there to ask.
CritereScene critereDeTravail(const DonneesWindaxel& d);

// Appends the WINDAXEL scene to the emptied store; nothing without a layer. `nomSol` gives
// the name of a database layer by index (0: the independent layer).
void scene_windaxel(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesWindaxel& d,
                    const std::function<std::string(int)>& nomSol, const CritereScene& critere);

// The builder registered for module 8: the data, the names and the criterion are read at
// each rebuild. A missing data source draws nothing.
scene3d::SceneBuilder builderWindaxel(std::function<const DonneesWindaxel*()> donnees,
                                      std::function<std::string(int)> nomSol,
                                      std::function<CritereScene(const DonneesWindaxel&)> critere);

}  // namespace gelva::windaxel

#pragma once
// The TARVELO scene: the soil block down to the last test, one marker per pressuremeter test,
// the footing with its column, the current load as an arrow and the slope when there is one.
#include <functional>

#include "calc/tarvelo/donnees_tarvelo.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::tarvelo {

// True when a slope is drawn: the option is set and its angle gives a usable face (a zero
// angle has no crest to draw, so the footing is drawn as without slope).
bool talusDessine(const DonneesTarvelo& d);

// Appends the scene of the module data to the emptied store; nothing without a profile row.
// Marker labels when `legendes.couches`, the load label when `legendes.charges`; the markers
// name the pressures in the unit of `unites` (the project's working unit factor).
void scene_tarvelo(scene3d::Scene3D& scene, const DonneesTarvelo& d,
                   const scene3d::LegendesScene& legendes, int unites = 1000);

// The builder registered for the module; `donnees` gives the module data (nullptr: nothing),
// `unites` the project's working unit factor at each rebuild (none: kN and kPa).
scene3d::SceneBuilder builderTarvelo(std::function<const DonneesTarvelo*()> donnees,
                                     std::function<int()> unites = {});

}  // namespace gelva::tarvelo

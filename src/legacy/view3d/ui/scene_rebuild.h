#pragma once
// The session's 3D scene rebuilt from the current module's data for a perspective drawing,
// with the legend boxes of the 3D window when it is loaded, so both views show the same scene.
#include "scene3d/scene_store.h"

namespace gelva::legacy {

const scene3d::Scene3D& reconstruitScene();

}  // namespace gelva::legacy

#pragma once
// What a module's registration gives the 3D scene: the builder of its model.
#include "project/module_descriptors.h"
#include "scene3d/scene_builders.h"

namespace gelva {
class ModuleInstaller;
}

namespace gelva::scene3d {

void install(ModuleInstaller& m, ModuleId id, SceneBuilder builder);

}  // namespace gelva::scene3d

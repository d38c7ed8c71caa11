/*
 * Files a module's scene builder in the session's registry under the module's number, moving the
 * builder in.
 */
#include "scene3d/ui/scene_install.h"

#include "frame/ui/module_installer.h"
#include "frame/ui/session.h"
#include "scene3d/scene_builders.h"

namespace gelva::scene3d {

void install(ModuleInstaller& m, ModuleId id, SceneBuilder builder) {
  m.session().sceneBuilders().enregistre(moduleNumber(id), std::move(builder));
}

}  // namespace gelva::scene3d

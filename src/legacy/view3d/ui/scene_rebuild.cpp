/*
 * Rebuilds the session's single scene and returns a reference to it, so a later call changes what
 * earlier callers still hold.
 */
#include "legacy/view3d/ui/scene_rebuild.h"

#include "frame/ui/session.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/form63.h"

namespace gelva::legacy {

const scene3d::Scene3D& reconstruitScene() {
  Session& s = Session::instance();
  scene3d::LegendesScene legendes;
  // Otherwise the legends keep their defaults.
  if (auto* vue = s.windowAs<Form63>("Form63")) legendes = vue->legendes();
  scene3d::construit_scene(s.scene3D(), s.sceneBuilders(), s.Module_Courant, legendes);
  return s.scene3D();
}

}  // namespace gelva::legacy

#pragma once
// Whether the 3D view draws what the data hold: the session's scene store against a scene
// built afresh from the current module's data, point for point.
#include <string>

#include "frame/ui/session.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/form63.h"

namespace gelva::testing {

// "" when the store holds the fresh scene; else what differs.
inline std::string sceneDiffersFromTheData() {
  Session& s = Session::instance();
  const auto* form = s.windowAs<Form63>("Form63");
  scene3d::Scene3D fresh;
  scene3d::construit_scene(fresh, s.sceneBuilders(), s.Module_Courant,
                           form ? form->legendes() : scene3d::LegendesScene{});
  const scene3d::Scene3D& shown = s.scene3D();
  if (shown.Scene_Dernier_Point() != fresh.Scene_Dernier_Point() ||
      shown.Scene_Nb_Polylignes() != fresh.Scene_Nb_Polylignes())
    return "the view draws " + std::to_string(shown.Scene_Dernier_Point()) + " points, the data make " +
           std::to_string(fresh.Scene_Dernier_Point());
  for (int k = 1; k <= fresh.Scene_Dernier_Point(); ++k)
    if (shown.Scene_X(k) != fresh.Scene_X(k) || shown.Scene_Y(k) != fresh.Scene_Y(k) ||
        shown.Scene_Z(k) != fresh.Scene_Z(k) || shown.Scene_Libelle(k) != fresh.Scene_Libelle(k))
      return "point " + std::to_string(k) + " differs";
  return {};
}

}  // namespace gelva::testing

#pragma once
// Rebuilding the scene: the table of module builders, the dispatch to the current module's
// builder, and the notification of the 3D window.
#include <array>
#include <functional>

#include "project/module_descriptors.h"
#include "scene3d/scene_store.h"

namespace gelva::scene3d {

// The legend check boxes of the 3D window, as they stand when the scene is built.
struct LegendesScene {
  bool couches = false;
  bool charges = false;
  bool points = false;
  bool pieux = false;
  bool poutres = false;
  bool effortsMoments = false;
};

// A builder appends its module's scene to the emptied store. It tests its own module data
// (a module with nothing to draw appends nothing) and handles its own failures: it stops
// where it failed and what it stored stays. The rebuild hides nothing it throws.
using SceneBuilder = std::function<void(Scene3D&, const LegendesScene&)>;

inline constexpr int kPremierModule = moduleNumber(ModuleId::Calvorin);
inline constexpr int kDernierModule = moduleNumber(ModuleId::Windaxel);

// One builder per module number 1..8, owned by whoever owns the scene.
class SceneBuilders {
 public:
  // Registers (or replaces, or with an empty function removes) the builder of a module;
  // false for a number outside 1..8.
  bool enregistre(int module, SceneBuilder builder);
  // The builder of a module; nullptr when it has none.
  const SceneBuilder* builder(int module) const;

 private:
  std::array<SceneBuilder, kDernierModule> table_;
};

// Empties the store and runs the builder of the current module, if it has one. Any other
// current module (none yet, or the combination charts) leaves the store empty.
void construit_scene(Scene3D& scene, const SceneBuilders& builders, int moduleCourant,
                     const LegendesScene& legendes);

// What the 3D window does for a rebuild: report its legend boxes, and redraw once the scene
// is rebuilt, refitting the view first when asked.
class SceneWindow {
 public:
  virtual ~SceneWindow() = default;
  virtual LegendesScene legendes() const = 0;
  virtual void MAJ_3D(bool MAJ_echelle) = 0;
};

// Rebuilds the scene of the current module and has the window redraw it; MAJ_echelle asks
// for a new fit of the view, else the user's angles, zoom and pan are kept. A model drawn
// where the scene had nothing to fit (a new study's first "Valider") is fitted all the same.
void actualise_3D(bool MAJ_echelle, Scene3D& scene, const SceneBuilders& builders,
                  int moduleCourant, SceneWindow& fenetre);

}  // namespace gelva::scene3d

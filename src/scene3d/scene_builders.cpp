/*
 * Keeps one builder slot per module and rebuilds the scene through it: the store is emptied, the
 * current module's builder fills it, then the window redraws.
 */
#include "scene3d/scene_builders.h"

#include "scene3d/view_fit.h"

namespace gelva::scene3d {

namespace {
bool moduleValide(int module) { return module >= kPremierModule && module <= kDernierModule; }
}  // namespace

bool SceneBuilders::enregistre(int module, SceneBuilder builder) {
  if (!moduleValide(module)) return false;
  // Slots start at 0: module 1 goes to index 0, module 8 to index 7.
  table_[static_cast<std::size_t>(module - kPremierModule)] = std::move(builder);
  return true;
}

const SceneBuilder* SceneBuilders::builder(int module) const {
  if (!moduleValide(module)) return nullptr;
  const SceneBuilder& b = table_[static_cast<std::size_t>(module - kPremierModule)];
  // An empty std::function counts as no builder.
  return b ? &b : nullptr;
}

void construit_scene(Scene3D& scene, const SceneBuilders& builders, int moduleCourant,
                     const LegendesScene& legendes) {
  scene.vide();
  const SceneBuilder* b = builders.builder(moduleCourant);
  if (b) (*b)(scene, legendes);
  // Set only once the builder returns, so one that throws leaves the 0 written by vide().
  scene.moduleScene = b ? moduleCourant : 0;
}

void actualise_3D(bool MAJ_echelle, Scene3D& scene, const SceneBuilders& builders,
                  int moduleCourant, SceneWindow& fenetre) {
  // A view kept from an empty scene would show the first model at the empty scene's scale.
  const bool videAvant = !cadrable(scene);
  construit_scene(scene, builders, moduleCourant, fenetre.legendes());
  fenetre.MAJ_3D(MAJ_echelle || (videAvant && cadrable(scene)));
}

}  // namespace gelva::scene3d

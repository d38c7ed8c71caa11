#pragma once
// The part every module scene starts with: three axes, the soil block from the ground down
// to the base of the last layer, one outline per layer base and the layer names.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::scene3d {

// One layer of the module as the scene needs it.
struct CoucheScene {
  std::string base;  // level of the layer base as the module holds it (its leading number, 0 when none)
  std::string nom;   // name of the soil-database layer it is linked to
};

// The ways a module's copy of the common part differs from the usual one.
struct OptionsElementsCommuns {
  // Margins of the block around the plan bounds, as fractions of the plan ranges.
  double margeXBas = 0.1, margeXHaut = 0.1;
  double margeYBas = 0.1, margeYHaut = 0.1;
  // The depth range is divided by this before it competes for the axis length.
  double diviseurProfondeur = 1;
  // "Z" on the end of the z axis rather than on its origin (both are shown at the end).
  bool lettreZEnBout = false;
  // Layer names on the second corner of each outline (shown at the third) rather than on
  // the fourth (shown at the first).
  bool nomsSurC2 = false;
};

struct ElementsCommunsEntree {
  std::string coteSol;               // ground or reference level (its leading number, 0 when none)
  std::vector<CoucheScene> couches;  // in the module's order; nothing is drawn without one
  // Bounds of the model set by the module's own rule, first and second along each axis.
  double borneX1 = 0, borneX2 = 0, borneY1 = 0, borneY2 = 0, borneZ1 = 0, borneZ2 = 0;
  OptionsElementsCommuns options;
};

// What the module's own elements may build on.
struct ElementsCommuns {
  double xa = 0, xb = 0, ya = 0, yb = 0;  // block corners C1 (xa, ya) to C4 (xa, yb)
  double longueurAxes = 0;
  float profondeurDerniereBase = 0;
};

// Depth of a level below the ground level, as the store keeps it.
float profondeurScene(float coteSol, double niveau);

// Depth bounds from the layers: start at 0, then take the least and the greatest layer-base
// depth. Returns {Z1, Z2}.
std::pair<double, double> bornesProfondeurCouches(const ElementsCommunsEntree& entree);

// Sets the ground level, bounds and ranges of the store and appends the common polylines
// (N + 8 polylines, 19 + 5N points for N layers). Layer names only when `couches` is set.
// Nothing is appended, and nothing is returned, when there is no layer.
std::optional<ElementsCommuns> ajouteElementsCommuns(Scene3D& scene,
                                                     const ElementsCommunsEntree& entree,
                                                     bool couches);

// The water-table sign on the four side faces of the block (front, right, back, left), light
// blue: on each face the water line at the depth of `niveauNappe` below `coteSol`, then three
// centred dashes below it, each shorter than the one above.
void ajouteSigneNappe(Scene3D& scene, const ElementsCommuns& bloc, float coteSol, double niveauNappe);

// A builder that draws the common part alone from the module data `donnees` gives; no value
// means the module has nothing to draw.
SceneBuilder elementsCommunsSeuls(std::function<std::optional<ElementsCommunsEntree>()> donnees);

}  // namespace gelva::scene3d

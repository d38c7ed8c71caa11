#pragma once
// The CALVORIN model in the 3D scene: the common axes, soil block and layer outlines, each
// surface load as a box q/20 high, each calculation point as two crossed diamonds, the load
// the window marks drawn again in black, and the water-table sign on the block's faces.
#include <functional>
#include <string>

#include "calc/calvorin/donnees_calvorin.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::calvorin {

// The load the CALVORIN window asks the scene to mark: its number as the window shows it,
// and whether its label carries the pressure. Nothing is marked while the window is closed.
struct ChargeMarquee {
  bool marquee = false;       // Check2
  bool avecPression = false;  // Check3
  std::string numero = "1";   // Label6
};

// Appends the CALVORIN scene to the emptied store; nothing without a layer. `nomSol` gives
// the name of a database layer by index (0: the independent layer); `unites` is the
// project's working unit factor (1 MPa, 1000 kPa).
void scene_calvorin(scene3d::Scene3D& scene, const scene3d::LegendesScene& legendes, const DonneesCalvorin& d,
                    const std::function<std::string(int)>& nomSol, const ChargeMarquee& marque, int unites);

// The builder registered for module 1: data, names, marked load and unit read at each
// rebuild. A missing data source draws nothing.
scene3d::SceneBuilder builderCalvorin(std::function<const DonneesCalvorin*()> donnees,
                                      std::function<std::string(int)> nomSol,
                                      std::function<ChargeMarquee()> marque, std::function<int()> unites);

}  // namespace gelva::calvorin

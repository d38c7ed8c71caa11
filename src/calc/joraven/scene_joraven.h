#pragma once
// The JORAVEN scene: the soil block and layers around the pile, and the pile as a cylinder of
// 18 facets from the head (the reference level) down to the base of the last layer, its foot
// shifted by the inclination, with the foot condition written at the foot.
#include <functional>
#include <string>
#include <vector>

#include "calc/joraven/donnees_joraven.h"
#include "scene3d/common_elements.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"

namespace gelva::joraven {

// The pile as the scene reads it; texts are read by their leading number (0 when none).
struct PieuScene {
  std::string coteReference;                 // level of the pile head
  std::vector<scene3d::CoucheScene> couches;  // layer bases and names, in order
  std::string diametre;
  std::string inclinaison;                   // degrees from the vertical
  int conditionPied = 0;                     // 0 free, 1 pinned, 2 fixed
};

// Interface texts of the foot conditions 0, 1 and 2.
inline constexpr int kTextesPied[] = {404, 405, 406};

// Appends the scene to the emptied store; nothing without a layer. `texte` gives an interface
// text by its number; layer names only when `nomsCouches`.
void scene_joraven(scene3d::Scene3D& scene, const PieuScene& p, bool nomsCouches,
                   const std::function<std::string(int)>& texte);

// The pile of the module data, its layers named by `nomSol` (database index to name).
PieuScene pieuScene(const DonneesJoraven& d, const std::function<std::string(int)>& nomSol);

// The builder registered for the module: `donnees` gives the module data at each rebuild
// (nullptr: no scene); `conditionPied`, when given, the foot condition drawn (the one a window
// shows before it stores it).
scene3d::SceneBuilder builderJoraven(std::function<const DonneesJoraven*()> donnees,
                                     std::function<std::string(int)> nomSol, std::function<std::string(int)> texte,
                                     std::function<int(const DonneesJoraven&)> conditionPied = {});

}  // namespace gelva::joraven

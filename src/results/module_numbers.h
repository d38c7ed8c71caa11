#pragma once
// Module numbers as `Module_Courant` holds them; they choose the result letter, the grid's
// field offset and the curves' sign.
#include "project/module_descriptors.h"

namespace gelva::results {

enum ModuleNumber : int {
  kCalvorin = moduleNumber(ModuleId::Calvorin),
  kDorima = moduleNumber(ModuleId::Dorima),
  kHaliko = moduleNumber(ModuleId::Haliko),
  kJoraven = moduleNumber(ModuleId::Joraven),
  kQuendra = moduleNumber(ModuleId::Quendra),
  kSartovine = moduleNumber(ModuleId::Sartovine),
  kTarvelo = moduleNumber(ModuleId::Tarvelo),
  kWindaxel = moduleNumber(ModuleId::Windaxel),
  kOstrival = kModuleCount + 1,  // the combination tool's charts
};

}  // namespace gelva::results

/*
 * Gives the installer what the module brings: its data section, its window, its result routines
 * and its 3D scene builder. Section and window are handed over as factories, whereas the scene
 * builder receives the section record itself.
 */
#include "calc/sartovine/ui/sartovine_module.h"

#include "calc/sartovine/scene_sartovine.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/affiche_resultats_sartovine.h"
#include "calc/sartovine/ui/form21.h"
#include "frame/ui/module_installer.h"
#include "project/projet.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"
#include "soildb/layer_references.h"

namespace gelva {

void installSartovine(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Sartovine;
  m.section(kId, [] { return std::make_unique<sartovine::SectionSartovine>(); });
  m.window(kId, [] { return new sartovine::Form21; });
  results::install(m, kId, sartovine::routinesSartovine());
  // The scene reads the project's data at each rebuild.
  Projet& p = m.projet();
  // The lambda holds the project by reference, so the project must outlive it.
  scene3d::install(m, kId, sartovine::builderSartovine(m.record<sartovine::SectionSartovine>(kId),
                                           [&p](int k) { return soildb::nomAffiche(p.Base, k); }));
}

}  // namespace gelva

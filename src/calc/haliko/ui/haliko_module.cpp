/*
 * Registers the module's section factory, window factory, results routines and scene builder under
 * one module id.
 */
#include "calc/haliko/ui/haliko_module.h"

#include "calc/haliko/scene_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/affiche_resultats_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "frame/ui/module_installer.h"
#include "project/projet.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"
#include "soildb/layer_references.h"

namespace gelva {

void installHaliko(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Haliko;
  m.section(kId, [] { return std::make_unique<haliko::SectionHaliko>(); });
  m.window(kId, [] { return new Form16; });
  results::install(m, kId, haliko::routinesHaliko());
  // The scene reads the pile shown at each rebuild.
  Projet& p = m.projet();
  // The lambda keeps a reference to the project and looks the soil name up at each call, so the
  // project must outlive the builder.
  scene3d::install(m, kId, haliko::builderHaliko(m.record<haliko::SectionHaliko>(kId),
                                                 [&p](int k) { return soildb::nomAffiche(p.Base, k); }));
}

}  // namespace gelva

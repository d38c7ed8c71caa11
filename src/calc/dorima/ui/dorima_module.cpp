/*
 * Registers the DORIMA project section, window, results routines and 3D scene with the installer,
 * all under one module id.
 */
#include "calc/dorima/ui/dorima_module.h"

#include "calc/dorima/scene_dorima.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/affiche_resultats_dorima.h"
#include "calc/dorima/ui/form18.h"
#include "frame/ui/module_installer.h"
#include "project/projet.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"
#include "soildb/layer_references.h"

namespace gelva {

void installDorima(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Dorima;
  m.section(kId, [] { return std::make_unique<dorima::SectionDorima>(); });
  m.window(kId, [] { return new dorima::Form18; });
  results::install(m, kId, dorima::routinesDorima());
  // The scene reads the project's data at each rebuild.
  Projet& p = m.projet();
  // The name lookup keeps a reference to the project, which must outlive the installed scene; it
  // reads the database at each call, so a renamed layer needs no new registration.
  scene3d::install(m, kId, dorima::builderDorima(m.record<dorima::SectionDorima>(kId),
                                                 [&p](int k) { return soildb::nomAffiche(p.Base, k); }));
}

}  // namespace gelva

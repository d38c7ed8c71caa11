/*
 * Registers the module's section, window, results routines and 3D scene under one id; the section
 * and the window are given as factories, not as built objects.
 */
#include "calc/tarvelo/ui/tarvelo_module.h"

#include "calc/tarvelo/scene_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/tarvelo/ui/resultats_tarvelo.h"
#include "frame/ui/module_installer.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"

namespace gelva {

void installTarvelo(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Tarvelo;
  m.section(kId, [] { return std::make_unique<tarvelo::SectionTarvelo>(); });
  m.window(kId, [] { return new tarvelo::FrmTarvelo; });
  results::install(m, kId, tarvelo::routinesTarvelo());
  // The markers name the project's unit at each rebuild.
  Projet& p = m.projet();
  // The lambda holds p by reference, so the project object must outlive the scene builder.
  scene3d::install(m, kId, tarvelo::builderTarvelo(m.record<tarvelo::SectionTarvelo>(kId),
                                                   [&p] { return p.Unites_Projet; }));
}

}  // namespace gelva

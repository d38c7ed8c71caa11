/*
 * Registers the JORAVEN section, window, results routines and scene builder with the installer,
 * all under the same ModuleId. The section and the window are given as factories, while the scene
 * builder receives the section's record and two callbacks that look up layer names and texts when
 * called.
 */
#include "calc/joraven/ui/joraven_module.h"

#include "calc/joraven/scene_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/affiche_resultats_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form20_calcul.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/session.h"
#include "project/projet.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"
#include "soildb/layer_references.h"

namespace gelva {

void installJoraven(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Joraven;
  m.section(kId, [] { return std::make_unique<joraven::SectionJoraven>(); });
  m.window(kId, [] { return new Form20; });
  results::install(m, kId, joraven::routinesJoraven(joraven::choixResultats));
  // The scene reads the project's data at each rebuild.
  Projet& p = m.projet();
  Session& s = m.session();
  // Both callbacks hold references to the project and the session, which must therefore outlive
  // the installed scene.
  scene3d::install(m, kId, joraven::builderJoraven(m.record<joraven::SectionJoraven>(kId),
                                                   [&p](int k) { return soildb::nomAffiche(p.Base, k); },
                                                   [&s](int n) { return s.TabTXT(n).toStdString(); },
                                                   Form20::conditionScene));
}

}  // namespace gelva

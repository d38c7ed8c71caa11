#include "calc/calvorin/ui/calvorin_module.h"

#include "calc/calvorin/scene_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/affiche_resultats_calvorin.h"
#include "calc/calvorin/ui/charge_marquee_fenetre.h"
#include "calc/calvorin/ui/form25.h"
#include "calc/calvorin/ui/form3.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/session.h"
#include "modules/ui/load_generators.h"
#include "project/projet.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"
#include "soildb/layer_references.h"

namespace gelva {

void installCalvorin(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Calvorin;
  m.section(kId, [] { return std::make_unique<calvorin::SectionCalvorin>(); });
  m.window(kId, [] { return new Form3; });
  results::install(m, kId, calvorin::routinesCalvorin());
  // Any module window with a loads grid opens the load generators through the session.
  m.session().loadGenerators().chargementsCourants = [](int module, QTableWidget* destination) {
    calvorin::ouvreChargementsCourants(module, destination);
  };
  // The scene reads the project's data at each rebuild, and the load the window marks.
  Projet& p = m.projet();
  scene3d::install(m, kId, calvorin::builderCalvorin(m.record<calvorin::SectionCalvorin>(kId),
                                         [&p](int k) { return soildb::nomAffiche(p.Base, k); },
                                         calvorin::chargeMarqueeAffichee, [&p] { return p.Unites_Projet; }));
}

}  // namespace gelva

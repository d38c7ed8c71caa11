/*
 * Registers the scene builders of three modules in the session, keyed by module number. The
 * builders receive callbacks instead of data, and each callback looks up the session's project
 * when it is called, so a section replaced after registration is still found.
 */
#include "app/ui/scene_builder_registrations.h"

#include "frame/ui/session.h"
#include "calc/calvorin/scene_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/charge_marquee_fenetre.h"
#include "calc/tarvelo/scene_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/scene_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"

namespace gelva {

namespace {

// Both ends are tested because k may match no layer: with 5 names, 0 to 4 give a name, while -1
// and 5 give an empty string.
std::string nomSol(int k) {
  const soildb::BaseSols& b = Session::instance().projet.Base;
  return k >= 0 && k < static_cast<int>(b.Noms_Sols.size()) ? b.Noms_Sols[static_cast<size_t>(k)] : std::string();
}

}  // namespace

// The module scenes read the project's data at each rebuild.
void registerSceneBuilders() {
  // The load the CALVORIN window marks; none while it is closed.
  Session::instance().sceneBuilders.enregistre(
      moduleNumber(ModuleId::Calvorin),
      calvorin::builderCalvorin(
          [] {
            // Null when the project holds no CALVORIN section; otherwise the address belongs to
            // the section, so it must not be kept after that section is replaced.
            auto* c = Session::instance().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin);
            return c ? &c->donnees() : nullptr;
          },
          nomSol, calvorin::chargeMarqueeAffichee, [] { return Session::instance().projet.Unites_Projet; }));
  Session::instance().sceneBuilders.enregistre(
      moduleNumber(ModuleId::Tarvelo), tarvelo::builderTarvelo([]() -> const tarvelo::DonneesTarvelo* {
        auto* t = Session::instance().projet.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo);
        return t ? &t->donnees() : nullptr;
      }));
  Session::instance().sceneBuilders.enregistre(
      moduleNumber(ModuleId::Windaxel),
      windaxel::builderWindaxel(
          [] {
            auto* s = Session::instance().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel);
            return s ? &s->donnees() : nullptr;
          },
          nomSol, windaxel::Form49::critereScene));
}

}  // namespace gelva

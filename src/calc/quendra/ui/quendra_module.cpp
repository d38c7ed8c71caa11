/*
 * Registers one module with the installer under a single id: how to create its section and window,
 * its result routines, and the builder of its 3D scene.
 */
#include "calc/quendra/ui/quendra_module.h"

#include "calc/quendra/scene_quendra.h"
#include "calc/quendra/section_quendra.h"
#include "calc/quendra/ui/affiche_resultats_quendra.h"
#include "calc/quendra/ui/cas_affiche_fenetre.h"
#include "calc/quendra/ui/form17.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/session.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"

namespace gelva {

namespace {
constexpr int kTexteAxeX = 927;
}  // namespace

void installQuendra(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Quendra;
  m.section(kId, [] { return std::make_unique<quendra::SectionQuendra>(); });
  m.window(kId, [] { return new Form17; });
  results::install(m, kId, quendra::routinesQuendra());
  // The lambda below keeps a reference to the session, not a copied text, so the session must
  // outlive it.
  Session& s = m.session();
  scene3d::install(m, kId, quendra::builderQuendra(m.record<quendra::SectionQuendra>(kId), quendra::casAffiche,
                                       [&s] { return s.TabTXT(kTexteAxeX).toStdString(); }));
}

}  // namespace gelva

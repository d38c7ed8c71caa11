/*
 * Registers WINDAXEL with the program in one call: its data section, window, results routines and
 * 3D scene, then the handler that opens the qs assistant on a grid cell.
 */
#include "calc/windaxel/ui/windaxel_module.h"

#include "calc/windaxel/scene_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form51.h"
#include "calc/windaxel/ui/resultats_windaxel.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/session.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_install.h"
#include "soildb/layer_references.h"
#include "soildb/ui/database_links.h"

namespace gelva {

void installWindaxel(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Windaxel;
  m.section(kId, [] { return std::make_unique<windaxel::SectionWindaxel>(); });
  m.window(kId, [] { return new windaxel::Form49; });
  results::install(m, kId, windaxel::routinesWindaxel());
  Projet& p = m.projet();
  // The name callback holds the project by reference and reads p.Base at each call, so the project
  // must outlive the scene builder.
  scene3d::install(m, kId, windaxel::builderWindaxel(m.record<windaxel::SectionWindaxel>(kId),
                                         [&p](int k) { return soildb::nomAffiche(p.Base, k); },
                                         windaxel::Form49::critereScene));
  // The qs assistant of the database's qs column and of the WINDAXEL layer grid.
  m.session().soilDatabase().assistantQs = [](int, QTableWidget* grid, int row, int col, int colPl,
                                               const QString& pl) {
    // load takes pl before colPl, the reverse of the handler's order; the handler's first argument
    // is not used.
    Form51::load(grid, row, col, pl, colPl);
  };
}

}  // namespace gelva

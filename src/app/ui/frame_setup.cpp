/*
 * Builds the main window and ties its command entries, by name, to the dialogs and commands of the
 * other parts. An entry that shows a module goes through the session's ModuleWindows, which
 * reaches back to the main window through loadSceneWindow to bring up the 3D view.
 */
#include "app/ui/frame_setup.h"

#include "app/ui/module_list.h"
#include "app/ui/validation_calculations.h"
#include "charts/ui/commandes_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/frm_graphique_general.h"
#include "frame/ui/frm_about.h"
#include "frame/ui/help_commands.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/session.h"
#include "frame/ui/working_folder_dialog.h"
#include "modules/ui/form55.h"
#include "modules/ui/form6.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/grid_commands.h"
#include "modules/ui/module_commands.h"
#include "printing/ui/frm_impression.h"
#include "printing/ui/general_chart_print.h"
#include "printing/ui/printer_choice.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/database_commands.h"
#include "tools/ostrival/ui/form44.h"
#include "tools/validation/ui/password_dialogs.h"

namespace gelva {

namespace {
// The display routines serve the main window's show entries and module tool bar, and the
// windows an opening shows.
void wireModuleWindows(MDIForm1& main, ProjectCommands& project) {
  ModuleWindows& windows = Session::instance().moduleWindows();
  QPointer<MDIForm1> frame(&main);
  // The session keeps this callback and may outlive the window, which startProgram has deleted on
  // close: the QPointer then reads null and the call does nothing. The inner loadSceneWindow is
  // tested at the call because createMainWindow sets it only after this wiring.
  windows.loadSceneWindow = [frame] {
    if (frame && frame->loadSceneWindow) frame->loadSceneWindow();
  };
  const auto show = [](int module) { Session::instance().moduleWindows().afficheSurPremierOnglet(module); };
  main.afficheModule = show;
  project.afficheModule = show;
  project.unloadProjectWindows = [](bool) {
    Session& s = Session::instance();
    s.moduleWindows().unloadAll();
    // The data tab each pile window comes back on is the project left's.
    s.pileTabs() = {};
  };
  // k is worked out now and copied into the command, so each entry keeps its own module number.
  for (const ModuleDescriptor& m : kModules) main.setCommand(q(m.show.name), [show, k = moduleNumber(m.id)] { show(k); });
}
}  // namespace

MDIForm1* createMainWindow() {
  // startProgram has already made this call on a normal start, so it must bear being repeated.
  installModules(Session::instance());
  auto* main = new MDIForm1;
  auto* project = new ProjectCommands(*main);
  main->setCommand("Rep_def", [] { RepDefaut::load(); });
  main->setCommand("Imprim", [] { printing::frmImpression::load(); });
  main->setCommand("Configuration_Imp", [main] { printing::configurePrinter(main); });
  for (const GridCommandEntry& c : gridCommandTable(*new GridCommands(main))) main->setCommand(c.entry, c.command);
  installDatabaseCommands(*main);
  for (const ChartCommandEntry& c : chartCommandTable()) main->setCommand(c.entry, c.command);
  // imprimeGraphe holds one function for the class, not one per chart window; creating another
  // main window replaces it.
  frmGraphique_general::imprimeGraphe() = [main](const charts::ModeleGraphe& g) {
    printing::imprimeGrapheGeneral(main, g);
  };
  wireModuleWindows(*main, *project);
  new ModuleCommands(*main);
  main->setCommand("Importer", [] { Form6::load(); });
  main->setCommand("Num_Fig", [] { Form55::load(); });
  main->setCommand("OSTRIVAL", [] { Form44::load(); });
  new HelpCommands(*main);
  main->setCommand("A_propos", [] { frmAbout::load(); });
  installValidationCalculations();
  main->setCommand("Validation", [] { validation::Form60::load(); });
  // The 3D window comes with the main window and with every module window shown; a closed
  // one comes back fresh, drawn from the scene.
  main->loadSceneWindow = [] {
    // A 3D window that is already loaded is left as it is; only a missing one is brought up,
    // without a refit.
    if (!Session::instance().isLoaded("Form63")) actualise_3D(false);
  };
  main->actualise3D = [](bool refit) { actualise_3D(refit); };
  main->loadCurveColours = charts::chargeCouleursCourbes;
  return main;
}

}  // namespace gelva

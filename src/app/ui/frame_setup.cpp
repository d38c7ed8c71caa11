#include "app/ui/frame_setup.h"

#include "app/ui/main_window.h"
#include "app/ui/project_commands.h"
#include "app/ui/working_folder_dialog.h"
#include "modules/ui/grid_commands.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva {

MDIForm1* createMainWindow() {
  auto* main = new MDIForm1;
  new ProjectCommands(*main);
  main->setCommand("Rep_def", [] { RepDefaut::load(); });
  installGridCommands(*main, *new GridCommands(main));
  main->loadSceneWindow = [] { actualise_3D(false); };
  main->actualise3D = [](bool refit) { actualise_3D(refit); };
  return main;
}

}  // namespace gelva

#include "app/ui/frame_setup.h"

#include "app/ui/main_window.h"
#include "app/ui/project_commands.h"
#include "app/ui/working_folder_dialog.h"
#include "modules/ui/grid_commands.h"
#include "soildb/ui/database_commands.h"

namespace gelva {

MDIForm1* createMainWindow() {
  auto* main = new MDIForm1;
  new ProjectCommands(*main);
  main->setCommand("Rep_def", [] { RepDefaut::load(); });
  installGridCommands(*main, *new GridCommands(main));
  installDatabaseCommands(*main);
  return main;
}

}  // namespace gelva

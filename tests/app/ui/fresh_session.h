#pragma once
// The session a ui test starts from: emptied, over the test's program folder, in French, with
// scripted dialogs and the program's modules; and the main window it drives.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>

#include "app/scratch_program_folder.h"
#include "app/ui/frame_setup.h"
#include "app/ui/module_list.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "translation/french_tables.h"

namespace gelva::testing {

// Returns the scripted dialogs, which the session owns.
inline ScriptedDialogs* freshSession(const ScratchProgramFolder& folder) {
  Session::reset();
  Session& s = Session::instance();
  s.setProgramFolder(folder.program());
  s.setLanguage(frenchTables());
  auto dialogs = std::make_unique<ScriptedDialogs>();
  ScriptedDialogs* scripted = dialogs.get();
  s.setDialogs(std::move(dialogs));
  installModules(s);
  return scripted;
}

// The French module files `names` (data/modules/Francais) shipped into the test's program
// folder, for the windows that read them.
inline void shipModuleFiles(const ScratchProgramFolder& folder, std::initializer_list<const char*> names) {
  const std::string data = std::string(GELVA_DATA_DIR) + "/modules/Francais/";
  for (const char* name : names)
    folder.write(std::string("modules/Francais/") + name, *readFileBytes(data + name, nullptr));
}

// The main window shown and loaded as at start-up, started without a project file, with no
// scene window and no project opened at start; `actualise3D` stands for the 3D refresh.
inline MDIForm1* startedMainWindow(std::function<void(bool)> actualise3D = [](bool) {}) {
  Session::instance().arguments = QStringList{"absent.gvx"};
  MDIForm1* main = createMainWindow();
  main->actualise3D = std::move(actualise3D);
  main->loadSceneWindow = [] {};
  main->startWithProject = [](const QString&) {};
  main->show();
  main->MDIForm_Load(1280);
  return main;
}

// The user's own close of a window, by its frame's close box; true when it closed.
inline bool closeAsTheUser(QWidget* w) {
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  const bool closed = frame ? frame->close() : w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return closed;
}

}  // namespace gelva::testing

#include "app/ui/application.h"

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/heap_policy.h"
#include "base/ui/path_text.h"
#include "frame/command_line.h"
#include "app/ui/frame_setup.h"
#include "app/ui/module_list.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "app/ui/start_window.h"
#include "frame/ui/toolbar_icons.h"
#include "translation/ui/qt_translations.h"

namespace gelva {

FrmAcceuil* startProgram() {
  // The settings file is read once, here: the language of Qt's texts comes from it before the
  // first window, so every standard button and dialog speaks the run's language.
  const app::ProgramFiles& files = Session::instance().programFiles();
  app::SettingsOnDisk settings = app::readSettingsOnDisk(files);
  installQtTranslations(app::recordedLanguageFiles(files, settings.settings).qtLanguage);
  installModules(Session::instance());
  auto* start = new FrmAcceuil;
  start->openMainWindow = [] {
    // Drawn once the start window is on screen: dialogs and the frame take it from here.
    QApplication::setWindowIcon(toolbarIcon("Programme"));
    MDIForm1* main = createMainWindow();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->showMaximized();
    main->MDIForm_Load(-1, MDIForm1::StartWhen::OnScreen);
  };
  start->Form_Load(std::move(settings));
  return start;
}

void prepareApplication(const QStringList& arguments) {
  QApplication::setApplicationName("GELVA");
  QStringList kept = arguments;
  // A project named from the folder the program was started in: the start enters the recorded
  // working folder before the project is opened.
  std::vector<std::string> bytes;
  for (const QString& a : arguments) bytes.push_back(pathBytes(a));
  const std::filesystem::path project = app::projectOnCommandLine(bytes);
  std::error_code ec;
  if (!project.empty() && project.is_relative()) {
    const std::filesystem::path whole = std::filesystem::absolute(project, ec);
    if (!ec) kept = {pathText(whole.lexically_normal().string())};
  }
  Session::instance().arguments = kept;
}

int runApplication(int argc, char** argv) {
  keepFreedMemory();
  QApplication app(argc, argv);
  QStringList arguments;
  // A project's name keeps its bytes, UTF-8 or not.
  for (int i = 1; i < argc; ++i) arguments << pathText(argv[i]);
  prepareApplication(arguments);
  startProgram();
  return app.exec();
}

}  // namespace gelva

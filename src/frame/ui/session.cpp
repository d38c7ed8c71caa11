/*
 * Holds the program's shared state in one session, made at the first call of instance() and
 * replaced whole by reset(). Windows are registered under their objectName through guarded
 * pointers, so a window destroyed elsewhere reads as not loaded although its entry remains.
 * Unloading drops the entry first and destroys the window later.
 */
#include "frame/ui/session.h"

#include <QMdiSubWindow>
#include <QTableWidget>
#include <algorithm>

#include "frame/command_line.h"
#include "base/paths.h"
#include "base/ui/path_text.h"

namespace gelva {

namespace {
std::unique_ptr<Session>& holder() {
  static std::unique_ptr<Session> session;
  return session;
}
}  // namespace

Session::Session() : files_(executableFolder()), dialogs_(std::make_unique<QtDialogServices>()) {
  Repertoire_Application = QString::fromStdString(files_.Repertoire_Application.string()) + "/";
}

void Session::setProgramFolder(const std::filesystem::path& folder) {
  files_ = app::ProgramFiles(folder);
  Repertoire_Application = QString::fromStdString(folder.string()) + "/";
}

Session& Session::instance() {
  auto& s = holder();
  if (!s) s.reset(new Session());
  return *s;
}

// Windows go first, while instance() still returns the session they belong to. The guarded
// pointers skip one already deleted along with its parent. References obtained from instance()
// earlier dangle afterwards.
void Session::reset() {
  auto& s = holder();
  if (s) {
    for (auto& w : s->windows_)
      if (w) delete w.data();
  }
  s.reset(new Session());
}

void Session::installModules(std::span<const ModuleRegistration> registrations) {
  for (ModuleRegistration install : registrations) {
    if (!install || std::find(installed_.begin(), installed_.end(), install) != installed_.end()) continue;
    // Noted before it runs, so a registration that leads back here is not run twice.
    installed_.push_back(install);
    ModuleInstaller installer(*this);
    install(installer);
  }
}

QString Session::commandLineProject() const {
  std::vector<std::string> args;
  for (const QString& a : arguments) args.push_back(pathBytes(a));
  return pathText(app::projectOnCommandLine(args));
}

void Session::setLanguage(translation::LanguageTables tables) { language_ = std::move(tables); }

QString Session::TabTXT(int entry) const { return QString::fromStdString(language_.TabTXT(entry)); }
QString Session::TabERR(int message) const { return QString::fromStdString(language_.TabERR(message)); }

QString Session::messageTitle() const { return TabERR(3) + Nom_Produit; }

DialogServices& Session::dialogs() { return *dialogs_; }
void Session::setDialogs(std::unique_ptr<DialogServices> dialogs) { dialogs_ = std::move(dialogs); }

void Session::Aide_Barre_Etat(const QString& text) {
  if (statusHelpSink) statusHelpSink(text.trimmed());
}

// A second window of the same name takes over the entry; the first is not destroyed, only no
// longer found.
void Session::registerWindow(QWidget* window) {
  if (window) windows_.insert(window->objectName(), QPointer<QWidget>(window));
}

QWidget* Session::window(const QString& name) const {
  auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->data();
}

QStringList Session::loadedWindows() const {
  QStringList names;
  for (auto it = windows_.begin(); it != windows_.end(); ++it)
    if (*it) names << it.key();
  return names;
}

void Session::unload(const QString& name) {
  auto it = windows_.find(name);
  if (it == windows_.end()) return;
  QPointer<QWidget> w = *it;
  // Erased before closing, so code run by the close sees the window as unloaded and a nested
  // unload returns at once. The pointer is copied first because erasing invalidates the iterator.
  windows_.erase(it);
  if (!w) return;
  // A child window of the main window goes with the frame that holds it.
  QWidget* target = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w.data();
  target->close();
  // A close event can refuse close(), so hiding takes the window off the screen regardless.
  target->hide();
  target->deleteLater();  // the window may be unloading itself from one of its own events
}

}  // namespace gelva

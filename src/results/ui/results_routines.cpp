/*
 * Keeps one record of routines per module number and uses it to open the results window. A
 * module's record is stored through install; afficheResultats later looks it up, checks the files
 * it names, then loads the window with the same registry. Fill steps can run under
 * remplitJusquAErreur, which turns a standard exception into an error box and a false result.
 * Registration has to come before the opening, because the file check reads the record as it
 * stands then.
 */
#include "results/ui/results_routines.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include "frame/ui/calculation_window.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/session.h"
#include "base/paths.h"
#include "project/projet.h"
#include "results/result_names.h"
#include "results/ui/form10.h"
#include "results/ui/results_texts.h"

namespace gelva::results {

bool RoutinesResultats::enregistre(int module, RoutinesModule routines) {
  if (module < 1 || module > kModuleCount) return false;
  modules_[static_cast<size_t>(module - 1)] = std::move(routines);
  return true;
}

// A number in range gets a pointer even if nothing was registered for it: the record's functions
// are then empty, so test each one before calling it.
const RoutinesModule* RoutinesResultats::routines(int module) const {
  if (module < 1 || module > kModuleCount) return nullptr;
  return &modules_[static_cast<size_t>(module - 1)];
}

void install(ModuleInstaller& m, ModuleId id, RoutinesModule routines) {
  m.session().routinesResultats().enregistre(moduleNumber(id), std::move(routines));
}

FrmAttend* attenteResultats() {
  FrmAttend* attente = FrmAttend::load();
  QFont police = attente->Label1()->font();
  police.setPointSize(12);
  attente->Label1()->setFont(police);
  attente->Label1()->setText(Session::instance().TabTXT(kTexteChargementResultats));
  attente->Label1()->adjustSize();
  attente->progression(1);
  return attente;
}

void montreErreurResultats(QWidget* parent, const std::exception& e) {
  Session& s = Session::instance();
  const ErreurResultats* r = dynamic_cast<const ErreurResultats*>(&e);
  const QString text = s.TabERR(kMessageErreurResultats1) + QString::number(r ? r->numero : 0) +
                       s.TabERR(kMessageErreurResultats2) + QString::fromStdString(e.what());
  s.dialogs().message(parent, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

bool remplitJusquAErreur(Form10& w, const std::function<void()>& etapes) {
  try {
    etapes();
    return true;
  } catch (const std::exception& e) {
    // The wait window goes before the error box opens, so the two are not on screen together.
    FrmAttend::unload();
    montreErreurResultats(&w, e);
    return false;
  }
}

void montreFichiersIllisibles(QWidget* parent, const std::vector<FileError>& erreurs) {
  // Wrapping in ErreurResultats keeps the file's own error number in the box, which shows 0 for
  // other exception types.
  for (const FileError& e : erreurs) montreErreurResultats(parent, ErreurResultats(e.number, e.description));
}

std::vector<std::filesystem::path> fichiersResultats(int module, std::initializer_list<int> tables) {
  const ResultFiles names{baseName(Session::instance().projet.Chemin_Projet), module};
  std::vector<std::filesystem::path> files{names.listingName()};
  for (int t : tables) files.push_back(names.tableName(t));
  return files;
}

Form10* afficheResultats(RoutinesResultats& routines, int module, QWidget* caller) {
  // With no registered file list, or with an optional one, the check is skipped and the window
  // loads.
  if (const RoutinesModule* r = routines.routines(module); r && r->fichiers && !r->fichiersFacultatifs) {
    for (const std::filesystem::path& f : r->fichiers()) {
      // The error_code overload makes a failed file query count as a missing file instead of
      // throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(findFileNoCase(f), ec)) continue;
      montreErreurResultats(caller ? caller : Session::instance().mainWindow.data(),
                            ErreurResultats(FileError::fileNotFound("").number, FileError::fileNotFound(f.string()).description));
      // The first missing file ends the opening before the cursor, the caller or the session state
      // is touched, so nothing needs undoing.
      return nullptr;
    }
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (caller) caller->setEnabled(false);
  Session::instance().Module_Courant = module;
  routines.Resultats_Fermes = 0;
  Form10* w = Form10::load(routines, module);
  if (caller) caller->setEnabled(true);
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  return w;
}

Form10* afficheResultats(int module, QWidget* caller) {
  return afficheResultats(Session::instance().routinesResultats(), module, caller);
}

}  // namespace gelva::results

#include "frame/ui/project_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "frame/history_file.h"
#include "project/project_names.h"
#include "project/projet_fichier.h"
#include "frame/ui/error_report.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/session.h"
#include "frame/ui/title_dialog.h"
#include "base/number_forms.h"

namespace gelva {

namespace {

const char* const kProjectFilter = "GeLva (*.gvx)|*.gvx|";
// The caption of a project with a path: the same after a save, a save under a new name and an
// opening.
constexpr int kTexteProjet = 900;
QString projectCaption(const QString& path) { return Session::instance().TabTXT(kTexteProjet) + path; }

QString q(const std::string& s) { return QString::fromStdString(s); }

// The project's paths, kept to be put back when a save under a new name fails.
struct ProjectPaths {
  explicit ProjectPaths(const Projet& p)
      : chemin(p.Chemin_Projet), ouverture(p.Chemin_Ouverture), repertoire(p.Repertoire_Projet),
        courant(p.Repertoire_Courant), base(p.Fichier_Base) {}
  void restore(Projet& p) const {
    p.Chemin_Projet = chemin;
    p.Chemin_Ouverture = ouverture;
    p.Repertoire_Projet = repertoire;
    p.Repertoire_Courant = courant;
    p.Fichier_Base = base;
  }
  std::string chemin, ouverture, repertoire, courant, base;
};

// Text that no language entry holds.
const char* const kPartlyReadOpened = "Le projet n'a pas pu être lu entièrement :";

}  // namespace

ProjectCommands::ProjectCommands(MDIForm1& main)
    : QObject(&main), main_(main), history_(Session::instance().programFiles()) {
  main.setCommand("Nouveau_Projet", [this] { Nouveau_Projet_Click(); });
  main.setCommand("Ouvrir_Projet", [this] { Ouvrir_Projet_Click(); });
  main.setCommand("Enregistrer_Projet", [this] { Enregistrer_Projet_Click(); });
  main.setCommand("Enregistrer_sous", [this] { Enregistrer_Projet_Sous(); });
  main.setCommand("Titre_et_commentaires", [] { Form30::load(false); });
  for (int k = 1; k <= 4; ++k) main.setCommand(QString("hist%1").arg(k), [this, k] { hist_Click(k); });
  main.Enregistrer_Projet_Sous = [this] { return Enregistrer_Projet_Sous(); };
  main.enregistre = [this] { return enregistre(); };
  main.startWithoutProject = [] { Form30::load(true); };
  main.startWithProject = [this](const QString& path) {
    openProject(path, QString::fromStdString(folderOf(path.toStdString())));
  };
  refreshHistory();
  // The project is closed with the program: its lock goes.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { lock_.release(); });
}

bool ProjectCommands::holdsLockOf(const QString& path) const {
  if (!lock_.held()) return false;
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(lockFileOf(path.toStdString()), ec);
  return file == lock_.file() || std::filesystem::equivalent(file, lock_.file(), ec);
}

bool ProjectCommands::takeLockToOpen(const QString& path, ProjectLock& lock) {
  if (holdsLockOf(path)) return true;
  std::optional<LockHolder> holder;
  lock = ProjectLock::take(path.toStdString(), lockToken_, &holder);
  if (!holder) return true;
  Session& s = Session::instance();
  const QString who = s.TabERR(kMessageDetenteur)
                          .arg(QString::fromStdString(holder->user), QString::fromStdString(holder->host),
                               QString::number(holder->pid));
  return s.dialogs().message(&main_, path + "\n\n" + s.TabERR(kMessageProjetOuvertAilleurs).arg(who),
                             s.messageTitle(), MsgButtons::YesNo, MsgIcon::Exclamation,
                             MsgAnswer::No) == MsgAnswer::Yes;
}

void ProjectCommands::refreshHistory() {
  const auto captions = history_.history().captions();
  // A path's "&" is a character of its name, not a mnemonic.
  for (int k = 1; k <= 4; ++k)
    main_.action(QString("hist%1").arg(k))->setText(q(captions[k - 1]).replace('&', QLatin1String("&&")));
}

void ProjectCommands::recordInHistory() {
  Session& s = Session::instance();
  history_.record(s.projet.Repertoire_Courant, s.projet.Chemin_Projet);
  refreshHistory();
}

std::optional<QString> ProjectCommands::askSavePath(bool underline) {
  Session& s = Session::instance();
  const QString initial = q(s.projet.Chemin_Projet).trimmed();
  // The main window's one file dialog keeps its name for the module saves that follow.
  if (!initial.isEmpty()) s.Nom_Fichier_Dialogue = initial;
  // The dialog checks the name as typed; the question is asked here about the file written.
  auto chosen = s.dialogs().saveFile(&main_, main_.action("Enregistrer_sous")->text().remove('&'),
                                     kProjectFilter, initial.isEmpty() ? s.Nom_Fichier_Dialogue : initial,
                                     ExistingFile::LeaveToCaller);
  if (!chosen) return std::nullopt;
  s.Nom_Fichier_Dialogue = *chosen;
  const QString path = underline ? q(projectFileName(chosen->toStdString())) : *chosen;
  if (!mayReplace(&main_, path)) return std::nullopt;
  return path;
}

bool ProjectCommands::saveTo(const QString& path, bool copySides, bool changeCurrentFolder) {
  Session& s = Session::instance();
  Projet& p = s.projet;
  const ProjectPaths before(p);
  // Under its own name, the project may have been saved meanwhile by another copy.
  const bool samePath = path.toStdString() == p.Chemin_Projet;
  if (samePath && !mayOverwriteChanged(&main_, p)) return false;
  s.moduleWindows().storeOnScreen();
  if (!maySaveTexts(&main_, p)) return false;
  const std::string oldBase = p.Chemin_Projet.empty() ? std::string() : baseName(p.Chemin_Projet);
  p.setPath(path.toStdString());
  if (changeCurrentFolder) p.Repertoire_Courant = p.Repertoire_Projet;
  if (FileError error = Sauvegarde(p)) {
    before.restore(p);  // the new name is taken only once the project is written
    afficheErreur(&main_, error);
    return false;
  }
  main_.setCaption(projectCaption(path));
  main_.action("Enregistrer_Projet")->setEnabled(true);
  recordInHistory();
  if (copySides) copySideFiles(oldBase, baseName(p.Chemin_Projet));
  // The project now open is the one under the new name: its lock, when no other copy has it.
  if (!holdsLockOf(path)) lock_ = ProjectLock::take(path.toStdString(), lockToken_);
  return true;
}

SaveOutcome ProjectCommands::saveAs() {
  if (!settlePendingEdits(&main_)) return SaveOutcome::NotSaved;
  auto path = askSavePath(true);
  if (!path) return SaveOutcome::Cancelled;
  return saveTo(*path, true, true) ? SaveOutcome::Saved : SaveOutcome::NotSaved;
}

bool ProjectCommands::Enregistrer_Projet_Sous() { return saveAs() == SaveOutcome::Saved; }

bool ProjectCommands::enregistre() {
  const bool named = !q(Session::instance().projet.Chemin_Projet).trimmed().isEmpty();
  if (named && main_.action("Enregistrer_Projet")->isEnabled()) return Enregistrer_Projet_Click();
  return Enregistrer_Projet_Sous();
}

bool ProjectCommands::Enregistrer_Projet_Click() {
  Session& s = Session::instance();
  Projet& p = s.projet;
  if (q(p.Chemin_Projet).trimmed().isEmpty()) return false;
  // The windows store what their blocks take from the screen there first.
  if (!settlePendingEdits(&main_)) return false;
  if (!mayOverwritePartlyRead(&main_, p) || !mayOverwriteChanged(&main_, p)) return false;
  if (!maySaveTexts(&main_, p)) return false;
  if (FileError error = Sauvegarde(p)) {
    afficheErreur(&main_, error);
    return false;
  }
  main_.setCaption(projectCaption(q(p.Chemin_Projet)));
  return true;
}

bool ProjectCommands::offerToSave() {
  Session& s = Session::instance();
  if (!main_.projectOpen()) return true;
  if (s.dialogs().message(&main_, s.TabTXT(902), s.TabTXT(903), MsgButtons::YesNo, MsgIcon::Question,
                          MsgAnswer::No) != MsgAnswer::Yes)
    return true;
  if (!settlePendingEdits(&main_)) return false;
  auto path = askSavePath(false);
  return path && saveTo(*path, false, false);
}

void ProjectCommands::Ouvrir_Projet_Click() {
  Session& s = Session::instance();
  if (!offerToSave()) return;
  const QString initial = q(s.projet.Chemin_Projet).trimmed();
  if (!initial.isEmpty()) s.Nom_Fichier_Dialogue = initial;
  auto chosen = s.dialogs().openFile(&main_, main_.action("Ouvrir_Projet")->text().remove('&'), kProjectFilter,
                                     s.Nom_Fichier_Dialogue);
  if (!chosen) return;
  s.Nom_Fichier_Dialogue = *chosen;
  openProject(*chosen, q(folderOf(chosen->toStdString())));
}

void ProjectCommands::hist_Click(int k) {
  const app::HistoryEntry entry = history_.history().entry(k);
  if (!offerToSave()) return;
  if (Trim(entry.path).empty()) return;
  // The project's own folder, whatever folder the entry recorded.
  openProject(q(Trim(entry.path)), q(folderOf(Trim(entry.path))), false);
}

bool ProjectCommands::openProject(const QString& path, const QString& folder, bool record) {
  Session& s = Session::instance();
  Projet& p = s.projet;
  // Another copy that has it open is named first: "Non" opens nothing.
  ProjectLock lock;
  if (!takeLockToOpen(path, lock)) return false;
  const bool keepsLock = holdsLockOf(path);
  s.Ouverture_Projet_En_Cours = 1;
  // A file that cannot be read changes nothing: the current project and its windows stay.
  OpeningReport report = iniGenerale(p, path.toStdString(), s.TabTXT(904).toStdString());
  if (report.error) {
    s.Ouverture_Projet_En_Cours = 0;
    if (report.notAProject)
      s.dialogs().message(&main_, path + "\n\n" + s.TabERR(kMessagePasUnProjet), s.messageTitle(), MsgButtons::Ok,
                          MsgIcon::Critical);
    else
      afficheErreur(&main_, report.error);
    return false;
  }
  for (const char* name : {"Form22", "Form30"}) s.unload(name);
  if (unloadProjectWindows) unloadProjectWindows(false);
  s.unload("Form10");  // the results shown belong to the project left
  s.Ouverture_Projet_En_Cours = 0;
  if (!keepsLock) lock_ = std::move(lock);

  std::error_code ec;
  std::filesystem::current_path(folder.toStdString(), ec);
  p.Repertoire_Courant = folder.toStdString();
  main_.setCaption(projectCaption(path));
  if (record) recordInHistory();
  main_.action("Enregistrer_Projet")->setEnabled(true);
  for (ModuleId id : p.modulesToShow())
    if (afficheModule) afficheModule(static_cast<int>(id));
  s.unload("Form9");
  if (main_.actualise3D) main_.actualise3D(true);
  if (report.partial || report.outOfStep) {
    QString text = report.partial ? QString::fromUtf8(kPartlyReadOpened) : s.TabERR(kMessageBaseDecalee);
    for (const ReadNote& note : report.notes) text += "\n- " + q(note.text);
    s.dialogs().message(&main_, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  } else if (!report.notes.empty()) {
    // Read whole, over what a block reader did not expect: said, nothing lost.
    QStringList lines;
    for (const ReadNote& note : report.notes) lines << q(note.text);
    s.dialogs().message(&main_, lines.join("\n"), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  return true;
}

void ProjectCommands::Nouveau_Projet_Click() {
  Session& s = Session::instance();
  // Only a save that was written, or No, goes on: Cancel in the question or in the save dialog
  // gives up the new project and keeps the work.
  switch (askSaveFirst(&main_, s.TabTXT(902))) {
    case SaveFirst::GiveUp:
      return;
    case SaveFirst::Save:
      if (saveAs() != SaveOutcome::Saved) return;
      break;
    case SaveFirst::DontSave:
      break;
  }
  for (const char* name : {"Form22", "Form30"}) s.unload(name);
  if (unloadProjectWindows) unloadProjectWindows(true);
  s.unload("Form10");
  s.Mode_Validation = 0;
  Projet& p = s.projet;
  p.Efface_Projet();
  p.resetModules();
  // The new project has no file yet: no later save may write it over the previous project.
  p.setPath(std::string());
  lock_.release();
  main_.action("Enregistrer_Projet")->setEnabled(false);
  main_.setCaption(s.TabTXT(kTexteProjet));
  Form30::load(true);
}

}  // namespace gelva

#include "frame/ui/project_commands.h"
#include "frame/ui/independent_layer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

#include "frame/history_file.h"
#include "project/module_descriptors.h"
#include "project/project_names.h"
#include "project/projet_fichier.h"
#include "project/save_plan.h"
#include "frame/ui/dialog_folder.h"
#include "frame/ui/error_report.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/project_write.h"
#include "frame/ui/program_windows.h"
#include "frame/ui/session.h"
#include "frame/ui/title_dialog.h"
#include "base/number_forms.h"
#include "base/paths.h"
#include "base/ui/path_text.h"
#include "base/ui/utf8_text.h"
#include "base/windows1252.h"

namespace gelva {

namespace {

const char* const kProjectFilter = "GELVA (*.gvx)|*.gvx|";
// The caption of a project with a path: the same after a save, a save under a new name and an
// opening.
constexpr int kTexteProjet = 900;
// What the caption names for a project without a file yet.
constexpr int kTexteNouveauProjet = 1054;
QString projectCaption(const QString& path) {
  return Session::instance().TabTXT(kTexteProjet) + pathShown(pathBytes(path));
}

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

// Who holds a project: user, machine and process.
QString holderText(const LockHolder& h) {
  return Session::instance().TabERR(kMessageDetenteur).arg(q(h.user), q(h.host), QString::number(h.pid));
}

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
    // What the opening says comes first on screen, before the user has asked anything.
    const DialogServices::Unasked unasked(Session::instance().dialogs());
    openProject(path, pathText(folderOf(pathBytes(path))));
  };
  main.holdsUnsavedWork = [] {
    Session& s = Session::instance();
    // A module's data that no save takes are work to lose too.
    return hasUnsavedChanges(s.projet) || pendingEdits() || !s.projet.modulesLeftOut().empty() ||
           !s.projet.removedPiles.empty();
  };
  main.projectSaved = [this] { lockAfterSave(pathText(Session::instance().projet.Chemin_Projet)); };
  // Nothing typed yet: nothing to save.
  markSaved(Session::instance().projet);
  refreshHistory();
  // The project is closed with the program: its lock goes.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { lock_.release(); });
}

bool ProjectCommands::holdsLockOf(const QString& path) const {
  if (!lock_.held()) return false;
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(lockFileOf(pathBytes(path)), ec);
  return file == lock_.file() || std::filesystem::equivalent(file, lock_.file(), ec);
}

bool ProjectCommands::takeLockToOpen(const QString& path, ProjectLock& lock, std::optional<LockHolder>& beside) {
  beside.reset();
  if (holdsLockOf(path)) return true;
  std::optional<LockHolder> holder;
  lock = ProjectLock::take(pathBytes(path), lockToken_, &holder);
  if (!holder) return true;
  Session& s = Session::instance();
  if (s.dialogs().message(&main_, pathShown(pathBytes(path)) + "\n\n" + s.TabERR(kMessageProjetOuvertAilleurs).arg(holderText(*holder)),
                          s.messageTitle(), MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No) != MsgAnswer::Yes)
    return false;
  beside = holder;
  return true;
}

bool ProjectCommands::mayWriteOver(const QString& path, const SavePlan& plan, bool& namesAsked) {
  const std::optional<LockHolder> holder =
      holdsLockOf(path) ? std::nullopt : otherHolder(pathBytes(path), lockToken_);
  // The files of that name that are not this project's are asked about with the save's other
  // questions (mayWriteProject), but here, where another copy holds them.
  namesAsked = holder.has_value();
  if (!holder) return true;
  Session& s = Session::instance();
  if (s.dialogs().message(&main_, pathShown(pathBytes(path)) + "\n\n" + s.TabERR(kMessageEnregistrerSurDetenu).arg(holderText(*holder)) + filesNamed(plan),
                          s.messageTitle(), MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No) != MsgAnswer::Yes)
    return false;
  if (!holder->onThisMachine()) remote_ = RemoteHolder{path, *holder};
  return true;
}

void ProjectCommands::lockAfterSave(const QString& path) {
  if (path.isEmpty() || holdsLockOf(path)) return;
  std::optional<LockHolder> giveUp;
  if (remote_ && remote_->path == path) giveUp = remote_->holder;
  std::error_code ec;
  const std::optional<LockHolder> before = readLock(lockFileOf(std::filesystem::absolute(pathBytes(path), ec)));
  ProjectLock lock = ProjectLock::take(pathBytes(path), lockToken_, nullptr, giveUp ? &*giveUp : nullptr);
  const bool tookOver = lock.held() && giveUp && before && before->token == giveUp->token;
  // A project left for another name gives up its lock only now, once saved under the new one.
  lock_ = std::move(lock);
  if (lock_.held()) remote_.reset();
  tellForeignLock(lock_);
  if (!tookOver) return;
  Session& s = Session::instance();
  s.dialogs().message(&main_, pathShown(pathBytes(path)) + "\n\n" + s.TabERR(kMessageVerrouRepris).arg(holderText(*giveUp)),
                      s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
}

void ProjectCommands::tellForeignLock(const ProjectLock& lock) {
  if (lock.foreign().empty() || lock.foreign() == foreignTold_) return;
  foreignTold_ = lock.foreign();
  Session& s = Session::instance();
  s.dialogs().message(&main_, pathShown(lock.foreign().string()) + "\n\n" + s.TabERR(kMessageVerrouEtranger),
                      s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

void ProjectCommands::refreshHistory() {
  const app::History& history = history_.history();
  const auto captions = history.captions();
  for (int k = 1; k <= 4; ++k) historyShown_[static_cast<size_t>(k - 1)] = history.entry(k);
  // A path's "&" is a character of its name, not a mnemonic. An entry that holds no project is
  // not shown: the menu keeps no blank lines (its separators then fold into one).
  for (int k = 1; k <= 4; ++k) {
    QAction* entry = main_.action(QString("hist%1").arg(k));
    entry->setText(pathShown(captions[k - 1]).replace('&', QLatin1String("&&")));
    entry->setVisible(!captions[k - 1].empty());
  }
}

void ProjectCommands::recordInHistory() {
  Session& s = Session::instance();
  history_.record(s.projet.Repertoire_Courant, s.projet.Chemin_Projet);
  refreshHistory();
}

std::optional<ProjectCommands::ChosenName> ProjectCommands::askSavePath() {
  Session& s = Session::instance();
  const QString initial = pathText(s.projet.Chemin_Projet).trimmed();
  // The project dialogs keep their last name for the next project dialog.
  if (!initial.isEmpty()) s.Nom_Fichier_Dialogue = initial;
  // The dialog checks the name as typed; the question is asked here about the files written.
  auto chosen = s.dialogs().saveFile(&main_, main_.action("Enregistrer_sous")->text().remove('&'),
                                     kProjectFilter, initial.isEmpty() ? s.Nom_Fichier_Dialogue : initial,
                                     ExistingFile::LeaveToCaller);
  if (!chosen) return std::nullopt;
  s.Nom_Fichier_Dialogue = *chosen;
  // Every way that saves under a name names its file alike: Save As, the save questions of
  // Open, of the history, of Nouveau and of Quit.
  const NameWritten named = projectFileName(pathBytes(*chosen));
  const SavePlan plan = planSave(s.projet, named.path);
  const QString path = pathText(plan.project);
  // A name changed from the one typed is named before anything is written: by the question
  // about the files of that name when it stands, else by its own.
  const bool replaceNamesIt = std::find(plan.replaced.begin(), plan.replaced.end(), plan.project) != plan.replaced.end();
  if (!mayWriteUnderName(&main_, NameWritten{plan.project, named.changed}, replaceNamesIt)) return std::nullopt;
  ChosenName name{path};
  if (!mayWriteOver(path, plan, name.namesAsked)) return std::nullopt;
  return name;
}

bool ProjectCommands::saveTo(const ChosenName& name) {
  Session& s = Session::instance();
  Projet& p = s.projet;
  const ProjectPaths before(p);
  const SavePlan plan = planSave(p, pathBytes(name.path));
  const QString path = pathText(plan.project);
  if (!mayWriteProject(&main_, p, plan, name.namesAsked)) return false;
  const bool renamed = !samePlace(plan.project, p.Chemin_Projet);
  // What stands under the new name before this project is written there is another's: its
  // results, and the module files where the runs write their input (a variant the user saved
  // there), which a run replaces only after a question.
  std::vector<std::filesystem::path> others;
  if (renamed) {
    const std::string base = baseName(plan.project);
    others = CalculatedResults::resultFilesUnder(base);
    for (const ModuleDescriptor& m : kModules) others.push_back(base + "." + std::string(m.extension));
  }
  p.setPath(plan.project);
  const ProjectWritten written = writeProjectFiles(&main_, p, plan);
  if (written.project) {
    before.restore(p);  // the new name is taken only once the project is written
    afficheErreur(&main_, written.project);
    return false;
  }
  // The project's folder is the program's from now on: the result files, the imports and the
  // module files are looked for there.
  std::error_code ec;
  std::filesystem::current_path(p.Repertoire_Projet, ec);
  main_.setCaption(projectCaption(path));
  main_.action("Enregistrer_Projet")->setEnabled(true);
  if (renamed) resultsLeftBehind(others);
  recordInHistory();
  // The project now open is the one under the new name.
  lockAfterSave(path);
  if (written.piles) afficheErreur(&main_, written.piles);
  return !written.piles;
}

void ProjectCommands::resultsLeftBehind(const std::vector<std::filesystem::path>& others) {
  Session& s = Session::instance();
  // The results of the runs made are under the name left: no window shows them as this
  // project's, and no button or import offers the replaced project's as this one's.
  s.runViews.closeAll();
  s.calculatedResults.disown(others);
  s.moduleWindows().retireResultatsPerimes();
}

SaveOutcome ProjectCommands::saveAs() {
  if (!settlePendingEdits(&main_)) return SaveOutcome::NotSaved;
  auto name = askSavePath();
  if (!name) return SaveOutcome::Cancelled;
  return saveTo(*name) ? SaveOutcome::Saved : SaveOutcome::NotSaved;
}

bool ProjectCommands::Enregistrer_Projet_Sous() { return saveAs() == SaveOutcome::Saved; }

bool ProjectCommands::enregistre() {
  return saveFirst([this] { return Enregistrer_Projet_Sous(); });
}

bool ProjectCommands::Enregistrer_Projet_Click() {
  Session& s = Session::instance();
  Projet& p = s.projet;
  if (q(p.Chemin_Projet).trimmed().isEmpty()) return false;
  // The windows store what their blocks take from the screen there first.
  const SavePlan plan = planSave(p, p.Chemin_Projet);
  if (!settlePendingEdits(&main_) || !mayWriteProject(&main_, p, plan)) return false;
  const ProjectWritten written = writeProjectFiles(&main_, p, plan);
  if (FileError error = written.project ? written.project : written.piles) {
    afficheErreur(&main_, error);
    return false;
  }
  main_.setCaption(projectCaption(pathText(p.Chemin_Projet)));
  lockAfterSave(pathText(p.Chemin_Projet));
  return true;
}

bool ProjectCommands::saveFirst(const std::function<bool()>& dialog) {
  const bool named = !q(Session::instance().projet.Chemin_Projet).trimmed().isEmpty();
  return named && main_.action("Enregistrer_Projet")->isEnabled() ? Enregistrer_Projet_Click() : dialog();
}

bool ProjectCommands::offerToSave() {
  // Only what the project's files do not hold is there to lose: nothing changed, nothing asked.
  if (!(main_.holdsUnsavedWork && main_.holdsUnsavedWork())) return true;
  // One Enter keeps everything as it is: the project is not left before the user says so.
  switch (askSaveFirst(&main_, Session::instance().TabTXT(902), {}, MsgAnswer::Cancel)) {
    case SaveFirst::GiveUp:
      return false;
    case SaveFirst::DontSave:
      return true;
    case SaveFirst::Save:
      break;
  }
  return saveFirst([this] {
    if (!settlePendingEdits(&main_)) return false;
    auto name = askSavePath();
    return name && saveTo(*name);
  });
}

void ProjectCommands::Ouvrir_Projet_Click() {
  Session& s = Session::instance();
  if (!offerToSave()) return;
  const QString initial = pathText(s.projet.Chemin_Projet).trimmed();
  if (!initial.isEmpty()) s.Nom_Fichier_Dialogue = initial;
  auto chosen = s.dialogs().openFile(&main_, main_.action("Ouvrir_Projet")->text().remove('&'), kProjectFilter,
                                     s.Nom_Fichier_Dialogue);
  if (!chosen) {
    tellProjectsNotListed(s.dialogs().lastFileDialogFolder());
    return;
  }
  s.Nom_Fichier_Dialogue = *chosen;
  openProject(*chosen, pathText(folderOf(pathBytes(*chosen))));
}

void ProjectCommands::tellProjectsNotListed(const QString& folder) {
  if (folder.isEmpty()) return;
  const std::vector<std::string> names = namesNotUtf8(pathBytes(folder), ".gvx");
  if (names.empty()) return;
  Session& s = Session::instance();
  QStringList shown;
  for (const std::string& name : names) shown << pathShown(name);
  s.dialogs().message(&main_, s.TabERR(kMessageProjetsNonMontres) + "\n" + shown.join('\n'), s.messageTitle(),
                      MsgButtons::Ok, MsgIcon::Information);
}

void ProjectCommands::hist_Click(int k) {
  const app::HistoryEntry entry = historyShown_[static_cast<size_t>(k - 1)];
  if (!offerToSave()) return;
  if (Trim(entry.path).empty()) return;
  // The project's own folder, whatever folder the entry recorded; a name that is not UTF-8 is
  // found under the bytes the history holds.
  const std::string path = pathOnDisk(Trim(entry.path));
  openProject(pathText(path), pathText(folderOf(path)), false);
}

bool ProjectCommands::openProject(const QString& path, const QString& folder, bool record) {
  Session& s = Session::instance();
  Projet& p = s.projet;
  // Another copy that has it open is named first: "Non" opens nothing.
  ProjectLock lock;
  std::optional<LockHolder> beside;
  if (!takeLockToOpen(path, lock, beside)) return false;
  const bool keepsLock = holdsLockOf(path);
  s.Ouverture_Projet_En_Cours = 1;
  // A file that cannot be read changes nothing: the current project and its windows stay.
  OpeningReport report = iniGenerale(p, pathBytes(path), nomCoucheIndependante());
  if (report.error) {
    s.Ouverture_Projet_En_Cours = 0;
    if (report.notAProject)
      s.dialogs().message(&main_, pathShown(pathBytes(path)) + "\n\n" + s.TabERR(kMessagePasUnProjet), s.messageTitle(), MsgButtons::Ok,
                          MsgIcon::Critical);
    else
      afficheErreur(&main_, report.error);
    return false;
  }
  closeProjectWindows(false);
  s.Ouverture_Projet_En_Cours = 0;
  if (!keepsLock) lock_ = std::move(lock);
  const bool unlockable = !keepsLock && lock_.refused();
  remote_.reset();
  if (beside && !beside->onThisMachine()) remote_ = RemoteHolder{path, *beside};

  std::error_code ec;
  std::filesystem::current_path(pathBytes(folder), ec);
  p.Repertoire_Courant = pathBytes(folder);
  main_.setCaption(projectCaption(path));
  if (record) recordInHistory();
  main_.action("Enregistrer_Projet")->setEnabled(true);
  for (ModuleId id : p.modulesToShow())
    if (afficheModule) afficheModule(static_cast<int>(id));
  s.unload("Form9");
  if (main_.actualise3D) main_.actualise3D(true);
  // A name that is not UTF-8 opens, saves and is recorded under its bytes; what cannot take it
  // is said now.
  if (!isValidUtf8(p.Chemin_Projet))
    s.dialogs().message(&main_, pathShown(p.Chemin_Projet) + "\n\n" + s.TabERR(kMessageNomNonUtf8), s.messageTitle(),
                        MsgButtons::Ok, MsgIcon::Information);
  if (report.partial || report.outOfStep) {
    QString text = report.partial ? QString::fromUtf8(kPartlyReadOpened) : s.TabERR(kMessageBaseDecalee);
    for (const ReadNote& note : report.notes) text += "\n- " + q(note.text);
    for (const OpeningReport::LeftOver& left : report.leftOver)
      text += "\n\n" + s.TabERR(kMessageNouvelleVersionLaissee).arg(pathShown(left.written), pathShown(left.file));
    s.dialogs().message(&main_, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  } else if (!report.notes.empty()) {
    // Read whole, over what a block reader did not expect: said, nothing lost.
    QStringList lines;
    for (const ReadNote& note : report.notes) lines << q(note.text);
    s.dialogs().message(&main_, lines.join("\n"), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  // Opened all the same: every save under this name will fail.
  if (unlockable)
    s.dialogs().message(&main_, pathShown(pathBytes(path)) + "\n\n" + s.TabERR(kMessageDossierSansVerrou), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Exclamation);
  // Opened without the lock that a file of the user's kept from being taken: said at each
  // opening.
  foreignTold_.clear();
  tellForeignLock(lock_);
  return true;
}

void ProjectCommands::closeProjectWindows(bool newProject) {
  Session& s = Session::instance();
  for (const char* name : {"Form22", "Form30"}) s.unload(name);
  if (unloadProjectWindows) unloadProjectWindows(newProject);
  // The results shown belong to the project left.
  s.runViews.closeAll();
  s.unload("Form10");
  // The choosers, assistants and imports aimed at the project left write nothing into the one
  // that comes.
  for (const QString& name : s.loadedWindows())
    if (!outlivesProject(name)) s.unload(name);
}

void ProjectCommands::Nouveau_Projet_Click() {
  Session& s = Session::instance();
  // Only a save that was written, or No, goes on: Cancel in the question or in the save dialog
  // gives up the new project and keeps the work. Nothing changed since the project was opened
  // or saved: nothing to ask.
  const bool unsaved = main_.holdsUnsavedWork && main_.holdsUnsavedWork();
  switch (unsaved ? askSaveFirst(&main_, s.TabTXT(902)) : SaveFirst::DontSave) {
    case SaveFirst::GiveUp:
      return;
    case SaveFirst::Save:
      if (!enregistre()) return;
      break;
    case SaveFirst::DontSave:
      break;
  }
  closeProjectWindows(true);
  s.Mode_Validation = 0;
  Projet& p = s.projet;
  p.Efface_Projet(nomCoucheIndependante());
  p.resetModules();
  // The new project has no file yet: no later save may write it over the previous project.
  p.setPath(std::string());
  markSaved(p);
  lock_.release();
  remote_.reset();
  foreignTold_.clear();
  main_.action("Enregistrer_Projet")->setEnabled(false);
  // Its save dialog offers a folder, never the name of the project left.
  s.Nom_Fichier_Dialogue = dialogFolder();
  main_.setCaption(s.TabTXT(kTexteProjet) + s.TabTXT(kTexteNouveauProjet));
  // No view keeps drawing the project left.
  if (main_.actualise3D) main_.actualise3D(true);
  Form30::load(true);
}

}  // namespace gelva

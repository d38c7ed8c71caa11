#pragma once
// The project commands of the main window: new, open, save, save as, the history entries and
// the opening of a project named on the command line.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <array>

#include "frame/history_file.h"
#include "project/project_lock.h"

namespace gelva {

class MDIForm1;
struct SavePlan;

// How an offered save ended. Only a save that was written lets a command that replaces the
// project go on; a cancelled dialog goes on where the command allows it.
enum class SaveOutcome { Saved, Cancelled, NotSaved };

class ProjectCommands : public QObject {
  Q_OBJECT
 public:
  // Connects the commands to the main window's entries and hooks.
  explicit ProjectCommands(MDIForm1& main);

  void Nouveau_Projet_Click();
  void Ouvrir_Projet_Click();
  // Saves under the project's name; reports a failure. False when nothing was saved.
  bool Enregistrer_Projet_Click();
  // Asks for a name and saves there; true once saved.
  bool Enregistrer_Projet_Sous();
  // Under the project's name when it has one and the plain save is enabled, else save-as.
  bool enregistre();
  SaveOutcome saveAs();
  void hist_Click(int k);
  // Opens a project file: the current project is kept, with the reason shown, when the file
  // cannot be read. True when opened. The history entries open without recording.
  bool openProject(const QString& path, const QString& folder, bool record = true);
  // The history menu's captions from the history (the file is read again only when it changed).
  void refreshHistory();

  // Windows of the modules present after an opening, in the order they are shown.
  std::function<void(int module)> afficheModule;
  // Windows that a new project or an opening closes (module windows, database, results).
  std::function<void(bool newProject)> unloadProjectWindows;

 private:
  // A name chosen in the save dialog: ".gvx" given, the file that stands under it in any case
  // of letters; `namesAsked` when the question about another copy holding it named its files.
  struct ChosenName {
    QString path;
    bool namesAsked = false;
  };
  // The save dialog of every way that saves under a name; the name written (savedFileName), or
  // nothing when cancelled or when the user refused the name it became.
  std::optional<ChosenName> askSavePath();
  // Saves the project under `name`, its pile files with it, and makes its folder current, once
  // the questions about what it would replace are answered: the paths change only when the
  // save succeeds.
  bool saveTo(const ChosenName& name);
  // The project was saved under another name: the results of its runs stay under the old one,
  // and `others`, the result files that stood under the new one, are the replaced project's.
  void resultsLeftBehind(const std::vector<std::filesystem::path>& others);
  // Offers to save the current project before another one is opened; false: stop, the
  // project stays as it is (the question or a save dialog cancelled, or a save that failed).
  bool offerToSave();
  // A save offered before the project is replaced: under the project's name when it has one
  // (as the tool bar's save), else through `dialog`.
  bool saveFirst(const std::function<bool()>& dialog);
  void recordInHistory();
  // Closes every window of the project left: the module windows, the database, title and
  // results windows, and every chooser, assistant and import aimed at them.
  void closeProjectWindows(bool newProject);
  // The lock of the project file `path` for an opening: false when another copy holds it and
  // the user does not open it anyway. `lock` holds it when this copy may (none when this copy
  // holds it already); `beside` names the copy that holds it when the user opens it anyway.
  bool takeLockToOpen(const QString& path, ProjectLock& lock, std::optional<LockHolder>& beside);
  bool holdsLockOf(const QString& path) const;
  // After an open dialog was cancelled: the projects of the folder it showed that it could not
  // list (names that are not UTF-8), said with how to open them.
  void tellProjectsNotListed(const QString& folder);
  // Asked before a save under another name: the copy that holds `path` is named, with the files
  // of the name the plan replaces or removes, and the user decides.
  // `namesAsked` tells whether it asked.
  bool mayWriteOver(const QString& path, const SavePlan& plan, bool& namesAsked);
  // After a save under `path`: this copy holds its lock, unless another copy of this machine
  // does; the copy of another machine beside which the user chose to work gives it up, and the
  // user is told.
  void lockAfterSave(const QString& path);
  // When `lock` was kept from being taken by a file of the lock's name that is not a lock, the
  // user is told, naming it, once for each such file while the project stays open.
  void tellForeignLock(const ProjectLock& lock);

  MDIForm1& main_;
  app::HistoryKeeper history_;
  // The entries the history menu shows, as it showed them: a click opens what its caption
  // names, whatever another copy wrote to the history file since.
  std::array<app::HistoryEntry, 4> historyShown_;
  // The lock of the project open, while this copy holds it; the copy is told apart from another
  // copy in the same process by its token.
  const std::string lockToken_ = newLockToken();
  ProjectLock lock_;
  // The copy of another machine that holds the project this copy opened (or saved over) anyway:
  // its process cannot be seen from here, so its lock is taken over at the first save.
  struct RemoteHolder {
    QString path;
    LockHolder holder;
  };
  std::optional<RemoteHolder> remote_;
  // The file of the lock's name, not a lock, that the user was last told about.
  std::filesystem::path foreignTold_;
};

}  // namespace gelva

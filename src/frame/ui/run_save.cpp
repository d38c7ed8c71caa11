#include "frame/ui/run_save.h"

#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/project_write.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "project/project_names.h"
#include "project/save_plan.h"

namespace gelva {

namespace {
// The save before a run or an assistant removes the side files of a module's removed piles:
// carry on? (No: nothing written.)
constexpr int kMessageEnregistreSansLeModule = 272;

// The file the run writes its input to that stood under the name the project took (a module
// file the user saved there before) is not the project's own: the run replaces it only after
// the question of the files of another's names, which names it.
bool mayReplaceForeignInput(QWidget* parent, const SavePlan& plan, const std::vector<std::string>& runFiles) {
  // Under another's names that question has listed the input already.
  if (!plan.ownNames || runFiles.empty() || !Session::instance().calculatedResults.disowned(runFiles.front()))
    return true;
  SavePlan foreign;
  foreign.replaced = {runFiles.front()};
  return mayWriteNames(parent, foreign);
}

bool mayRemoveRemovedPiles(QWidget* parent, const SavePlan& plan) {
  // Under another's names the question of those names has listed them already.
  if (!plan.ownNames || plan.removed.empty()) return true;
  // Only those: the project's own file and database are written over by every save.
  SavePlan removed;
  removed.removed = plan.removed;
  Session& s = Session::instance();
  return s.dialogs().message(parent, s.TabERR(kMessageEnregistreSansLeModule) + filesNamed(removed), s.messageTitle(),
                             MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No) == MsgAnswer::Yes;
}
}  // namespace

bool mayWriteBeforeRun(QWidget* parent, const std::vector<std::string>& runFiles) {
  const Projet& p = Session::instance().projet;
  SavePlan plan = planSave(p, p.Chemin_Projet);
  addRunFiles(plan, runFiles);
  return mayReplaceForeignInput(parent, plan, runFiles) && mayWriteProject(parent, p, plan) &&
         mayRemoveRemovedPiles(parent, plan);
}

bool mayRunSave(QWidget* parent, const std::vector<std::string>& runFiles) {
  return settlePendingEdits(parent) && mayWriteBeforeRun(parent, runFiles);
}

std::vector<std::string> filesOfRun(const std::string& input, const std::vector<std::string>& suffixes) {
  std::vector<std::string> files{input};
  for (const std::string& suffix : suffixes) files.push_back(companionFile(baseName(input), suffix));
  return files;
}

bool runSave(QWidget* parent) {
  Session& s = Session::instance();
  const ProjectWritten written = writeProjectFiles(parent, s.projet, planSave(s.projet, s.projet.Chemin_Projet));
  if (FileError e = written.project ? written.project : written.piles) {
    afficheErreur(parent, e);
    return false;
  }
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data()); main && main->projectSaved) main->projectSaved();
  return true;
}

}  // namespace gelva

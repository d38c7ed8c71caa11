#include "frame/ui/run_save.h"

#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "project/projet_fichier.h"
#include "project/save_plan.h"

namespace gelva {

bool mayRunSave(QWidget* parent) {
  const Projet& p = Session::instance().projet;
  return settlePendingEdits(parent) && mayWriteProject(parent, p, true);
}

bool runSave(QWidget* parent) {
  Session& s = Session::instance();
  const SavePlan plan = planSave(s.projet, s.projet.Chemin_Projet);
  if (const FileError e = Sauvegarde(s.projet)) {
    afficheErreur(parent, e);
    return false;
  }
  carrySides(s.projet, plan);
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data()); main && main->projectSaved) main->projectSaved();
  return true;
}

}  // namespace gelva

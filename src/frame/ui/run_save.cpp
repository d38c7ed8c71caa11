#include "frame/ui/run_save.h"

#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/pile_links_save.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "project/current_pile.h"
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
  FileError e = Sauvegarde(s.projet);
  if (!e) {
    carrySides(s.projet, plan);
    // A pile without layer goes into its side file, which alone can hold it.
    e = writePilesOutsideProject(s.projet);
  }
  if (e) {
    afficheErreur(parent, e);
    return false;
  }
  ecritLiensPieux(parent);
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data()); main && main->projectSaved) main->projectSaved();
  return true;
}

}  // namespace gelva

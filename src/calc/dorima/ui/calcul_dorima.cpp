#include "calc/dorima/ui/calcul_dorima.h"

#include <QDir>
#include <QFileInfo>

#include "frame/ui/dialog_services.h"
#include "frame/ui/error_report.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "calc/dorima/bloc_dorima.h"
#include "calc/dorima/ui/form18_textes.h"
#include "project/projet.h"
#include "results/result_names.h"

namespace gelva::dorima {
namespace {

constexpr int kModule = moduleNumber(ModuleId::Dorima);

void critique(QWidget* parent, int message) {
  Session& s = Session::instance();
  s.dialogs().message(parent, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

QString fichierSolveur(const QString& cheminProjet) {
  return QString::fromStdString(baseName(cheminProjet.toStdString())) + ".drm";
}

IssueCalcul Calcul_Dorima(const CalculDorima& c, DonneesDorima& d) {
  Session& s = Session::instance();
  // One run at a time: a second press while the first waits would write the input under it.
  if (s.Calcul_En_Cours) {
    critique(c.fenetre, kMessageCalculEnCours);
    return IssueCalcul::Refuse;
  }
  if (c.erreurSaisie != 0) {
    critique(c.fenetre, kMessageCalculRefuse);
    return IssueCalcul::Refuse;
  }
  const QString chemin = QString::fromStdString(s.projet.Chemin_Projet);
  if (chemin.trimmed().isEmpty()) {
    critique(c.fenetre, kMessageJamaisEnregistre);
    return IssueCalcul::Refuse;
  }
  // The save's questions come before anything is written: "Non" leaves every file as it was.
  if (!mayRunSave(c.fenetre)) return IssueCalcul::Refuse;
  auto bouton = [&](bool on) {
    if (c.boutonResultats) c.boutonResultats(on);
  };
  bouton(false);
  s.Module_Courant = kModule;

  if (d.Xq_Dorima == 0) d.Xq_Dorima = 1;
  const QString entree = fichierSolveur(chemin);
  TextWriter w;
  Ecrit_Dorima(d, w);
  if (const FileError e = saveText(entree.toStdString(), w, false)) {
    afficheErreur(c.fenetre, e);
    return IssueCalcul::Echec;
  }
  if (!runSave(c.fenetre)) return IssueCalcul::Echec;

  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  QDir::setCurrent(dossier);
  const QFileInfo info(entree);
  const results::ResultFiles resultats{info.absoluteDir().filePath(info.completeBaseName()).toStdString(), kModule};
  SolverRunRequest run;
  run.solver = "dorima";
  run.projectFolder = dossier;
  run.inputName = info.fileName();
  for (const auto& f : {resultats.tableName(1), resultats.tableName(2), resultats.listingName()})
    run.resultFiles << QString::fromStdString(f.filename().string());
  const SolverRunResult r = runSolver(c.fenetre, run);
  bouton(r.succeeded);
  return r.succeeded ? IssueCalcul::Reussi : IssueCalcul::Echec;
}

}  // namespace gelva::dorima

#include "calc/calvorin/ui/calcul_calvorin.h"

#include <QDir>
#include <QFileInfo>

#include "frame/ui/dialog_services.h"
#include "frame/ui/error_report.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/ui/messages_calvorin.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::calvorin {
namespace {

constexpr int kModuleCalvorin = moduleNumber(ModuleId::Calvorin);

void critique(QWidget* parent, int message) {
  Session& s = Session::instance();
  s.dialogs().message(parent, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

QString fichierSolveur(const QString& cheminProjet) {
  return QString::fromStdString(baseName(cheminProjet.toStdString())) + ".cvr";
}

IssueCalcul Calcul_Calvorin(const CalculCalvorin& c, const DonneesCalvorin& d) {
  Session& s = Session::instance();
  // One run at a time: a second press while the first waits would write the input under it.
  if (s.Calcul_En_Cours) {
    critique(c.fenetre, kMsgCalculEnCours);
    return IssueCalcul::Refuse;
  }
  actualise_3D(false);
  if (c.erreurSaisie != 0) {
    critique(c.fenetre, kMsgCalculRefuse);
    return IssueCalcul::Refuse;
  }
  const QString chemin = QString::fromStdString(s.projet.Chemin_Projet);
  if (chemin.trimmed().isEmpty()) {
    critique(c.fenetre, kMsgProjetNonEnregistre);
    return IssueCalcul::Refuse;
  }
  // The save's questions come before anything is written: "Non" leaves every file as it was.
  if (!mayRunSave(c.fenetre)) return IssueCalcul::Refuse;
  auto boutons = [&](bool on) {
    if (c.boutonsResultats) c.boutonsResultats(on);
  };
  boutons(false);
  s.Module_Courant = kModuleCalvorin;

  const QString entree = fichierSolveur(chemin);
  TextWriter w;
  Ecrit_Calvorin(d, w, FormeBloc::Solveur);
  if (const FileError e = saveText(entree.toStdString(), w, false)) {
    afficheErreur(c.fenetre, e);
    return IssueCalcul::Echec;
  }
  const bool enregistre = c.sauvegardeProjet ? c.sauvegardeProjet() : runSave(c.fenetre);
  if (!enregistre) return IssueCalcul::Echec;

  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  QDir::setCurrent(dossier);
  const QFileInfo info(entree);
  const QString base = info.completeBaseName();
  SolverRunRequest run;
  run.solver = "calvorin";
  run.projectFolder = dossier;
  run.inputName = info.fileName();
  run.resultFiles = {base + ".A01", base + ".A02", base + ".Ali"};
  const SolverRunResult r = runSolver(c.fenetre, run);
  boutons(r.succeeded);
  return r.succeeded ? IssueCalcul::Reussi : IssueCalcul::Echec;
}

}  // namespace gelva::calvorin

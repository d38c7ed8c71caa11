#include "calc/quendra/ui/calcul_quendra.h"

#include <QDir>
#include <QFileInfo>

#include "base/file_io.h"
#include "base/text_writer.h"
#include "calc/quendra/bloc_quendra.h"
#include "calc/quendra/ui/messages_quendra.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/error_report.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "project/projet.h"
#include "project/projet_fichier.h"

namespace gelva::quendra {
namespace {

constexpr int kModuleQuendra = moduleNumber(ModuleId::Quendra);

void critique(QWidget* parent, int message) {
  Session& s = Session::instance();
  s.dialogs().message(parent, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

QString fichierSolveur(const QString& cheminProjet) {
  return QString::fromStdString(baseName(cheminProjet.toStdString())) + ".qnr";
}

IssueCalcul Calcul_Quendra(const CalculQuendra& c, const DonneesQuendra& d) {
  Session& s = Session::instance();
  if (s.Calcul_En_Cours) {
    critique(c.fenetre, kMsgCalculEnCours);
    return IssueCalcul::Refuse;
  }
  if (c.erreurSaisie != 0) {
    critique(c.fenetre, kMsgCalculRefuse);
    return IssueCalcul::Refuse;
  }
  const QString chemin = QString::fromStdString(s.projet.Chemin_Projet);
  if (chemin.trimmed().isEmpty()) {
    critique(c.fenetre, kMsgProjetNonEnregistre);
    return IssueCalcul::Refuse;
  }
  if (!mayRunSave(c.fenetre)) return IssueCalcul::Refuse;
  auto bouton = [&](bool on) {
    if (c.boutonResultats) c.boutonResultats(on);
  };
  bouton(false);
  s.Module_Courant = kModuleQuendra;

  const QString entree = fichierSolveur(chemin);
  TextWriter w;
  Ecrit_Quendra(d, w);
  if (const FileError e = saveText(entree.toStdString(), w, false)) {
    afficheErreur(c.fenetre, e);
    return IssueCalcul::Echec;
  }
  if (!runSave(c.fenetre)) return IssueCalcul::Echec;

  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  QDir::setCurrent(dossier);
  const QFileInfo info(entree);
  SolverRunRequest run;
  run.solver = "quendra";
  run.projectFolder = dossier;
  run.inputName = info.fileName();
  run.resultFiles = {info.completeBaseName() + ".Cli"};
  const SolverRunResult r = runSolver(c.fenetre, run);
  bouton(r.succeeded);
  return r.succeeded ? IssueCalcul::Reussi : IssueCalcul::Echec;
}

}  // namespace gelva::quendra

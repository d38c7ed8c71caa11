#include "frame/ui/solver_calculation.h"

#include <QDir>
#include <QFileInfo>

#include "frame/ui/dialog_services.h"
#include "frame/ui/error_report.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "project/projet.h"

namespace gelva {
namespace {

void critique(QWidget* parent, int message) {
  Session& s = Session::instance();
  s.dialogs().message(parent, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

QString fichierEntree(const QString& cheminProjet, const QString& extension, const QString& suffixeNom) {
  return QString::fromStdString(baseName(cheminProjet.toStdString())) + suffixeNom + "." + extension;
}

IssueCalcul calculeAvecSolveur(const CalculSolveur& c) {
  Session& s = Session::instance();
  // One run at a time: a second press while the first waits would write the input under it.
  if (s.Calcul_En_Cours) {
    critique(c.fenetre, kMsgCalculEnCours);
    return IssueCalcul::Refuse;
  }
  if (c.actualiseVue) c.actualiseVue();
  if (c.erreurSaisie != 0) {
    critique(c.fenetre, c.messageRefus);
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
  s.Module_Courant = c.module;

  const QString entree = fichierEntree(chemin, c.extension, c.suffixeNom);
  auto ecrit = [&](const std::function<void(TextWriter&)>& ecritEntree) {
    TextWriter w;
    if (ecritEntree) ecritEntree(w);
    const FileError e = saveText(entree.toStdString(), w, false);
    if (e) afficheErreur(c.fenetre, e);
    return !e;
  };
  if (!ecrit(c.ecritEntree)) return IssueCalcul::Echec;
  const bool enregistre = c.sauvegardeProjet ? c.sauvegardeProjet() : runSave(c.fenetre);
  if (!enregistre) return IssueCalcul::Echec;

  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  const QFileInfo info(entree);
  auto lance = [&](const QStringList& resultats) {
    QDir::setCurrent(dossier);
    SolverRunRequest run;
    run.solver = c.solveur;
    run.projectFolder = dossier;
    run.inputName = info.fileName();
    for (const QString& suffixe : resultats) run.resultFiles << info.completeBaseName() + suffixe;
    return runSolver(c.fenetre, run).succeeded;
  };
  bool reussi = lance(c.resultats);
  if (reussi && c.ecritEntreeSuite) reussi = ecrit(c.ecritEntreeSuite) && lance(c.resultatsSuite);
  boutons(reussi);
  return reussi ? IssueCalcul::Reussi : IssueCalcul::Echec;
}

}  // namespace gelva

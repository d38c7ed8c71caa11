#include "frame/ui/solver_calculation.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <filesystem>
#include <optional>
#include <vector>

#include "frame/ui/absent_module_message.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/error_report.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "base/file_io.h"
#include "base/windows1252.h"
#include "base/text_writer.h"
#include "project/module_descriptors.h"
#include "project/project_names.h"
#include "project/projet.h"
#include "widgets/input_message.h"

namespace gelva {
namespace {

// %1's results were calculated in another unit than the project's now.
constexpr int kMessageCalculAutreUnite = 277;

void critique(QWidget* parent, int message) {
  Session& s = Session::instance();
  s.dialogs().message(parent, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

QString fichierEntree(const QString& cheminProjet, const QString& extension, const QString& suffixeNom) {
  // The file that stands in any case of letters (a pile's side file copied from another system).
  return QString::fromStdString(companionFile(baseName(cheminProjet.toStdString()), (suffixeNom + "." + extension).toStdString()));
}

std::string donneesDuModule(int module) {
  const auto id = moduleOfNumber(module);
  if (!id) return {};
  const Projet& p = Session::instance().projet;
  return projectBytes(p.section(*id), p.Base, p.Unites_Projet);
}

bool calculeDansUneAutreUnite(QWidget* fenetre, int module, const std::vector<std::filesystem::path>& lus) {
  Session& s = Session::instance();
  if (!s.calculatedResults.inAnotherUnit(module, s.projet.Chemin_Projet, s.projet.Unites_Projet, lus)) return false;
  const auto id = moduleOfNumber(module);
  const QString nom = id ? QString::fromStdString(std::string(moduleInfo(*id).name)) : QString();
  s.dialogs().message(fenetre, s.TabERR(kMessageCalculAutreUnite).arg(nom), s.messageTitle(), MsgButtons::Ok,
                      MsgIcon::Exclamation);
  return true;
}

void refuseSansCouche(QWidget* fenetre, int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  const MessageSaisie m = messageSansCouche(id ? std::string(moduleInfo(*id).name) : std::string());
  s.dialogs().message(fenetre, QString::fromStdString(texteMessage(m, [&s](int n) { return s.TabERR(n).toStdString(); })),
                      s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

void refuseHorsProjet(QWidget* fenetre, int module) {
  const auto id = moduleOfNumber(module);
  Session& s = Session::instance();
  const ModuleSection::Presence presence = id ? s.projet.section(*id).presentBy() : ModuleSection::Presence::Couche;
  if (presence == ModuleSection::Presence::Couche) return refuseSansCouche(fenetre, module);
  const QString nom = QString::fromStdString(std::string(moduleInfo(*id).name));
  s.dialogs().message(fenetre, s.TabERR(messageHorsProjet(presence)).arg(nom), s.messageTitle(), MsgButtons::Ok,
                      MsgIcon::Critical);
}

bool calculEnCours(QWidget* fenetre) {
  if (!Session::instance().Calcul_En_Cours) return false;
  critique(fenetre, kMsgCalculEnCours);
  return true;
}

IssueCalcul calculeAvecSolveur(const CalculSolveur& c) {
  Session& s = Session::instance();
  // One run at a time: a second press while the first waits would write the input under it.
  if (calculEnCours(c.fenetre)) return IssueCalcul::Refuse;
  if (c.actualiseVue) c.actualiseVue();
  if (c.erreurSaisie != 0) {
    // One box for one fault: the validation's own, when it showed one.
    if (!c.erreurSignalee) critique(c.fenetre, c.messageRefus);
    return IssueCalcul::Refuse;
  }
  // A soil with no layer gives the solver nothing to calculate, whatever it would write.
  if (c.couches == 0) {
    refuseSansCouche(c.fenetre, c.module);
    return IssueCalcul::Refuse;
  }
  // Nor does a module without what makes it present (a pile, a beam segment): its input would
  // hold none, and the project would be saved without the module.
  if (c.presence == 0) {
    refuseHorsProjet(c.fenetre, c.module);
    return IssueCalcul::Refuse;
  }
  const QString chemin = QString::fromStdString(s.projet.Chemin_Projet);
  if (chemin.trimmed().isEmpty()) {
    critique(c.fenetre, kMsgProjetNonEnregistre);
    return IssueCalcul::Refuse;
  }
  // A solver is started through Qt, which hands it only UTF-8 names: refused before anything
  // is written, rather than run on a file of another name.
  if (!isValidUtf8(s.projet.Chemin_Projet)) {
    critique(c.fenetre, kMessageNomNonUtf8);
    return IssueCalcul::Refuse;
  }
  // The save's questions come before anything is written: "Non" leaves every file as it was.
  // They name the run's files too where these are another project's.
  const QString entree = fichierEntree(chemin, c.extension, c.suffixeNom);
  std::vector<std::string> suffixes;
  for (const QStringList* l : {&c.resultats, &c.resultatsSuite})
    for (const QString& suffixe : *l) suffixes.push_back(suffixe.toStdString());
  if (!mayRunSave(c.fenetre, filesOfRun(entree.toStdString(), suffixes))) return IssueCalcul::Refuse;
  // The run writes the module's result files again: no window goes on showing the last run
  // while reading this one's files.
  s.runViews.closeModule(c.module);
  // The window may close while the solver works: its buttons are reached only while it lives.
  const QPointer<QWidget> fenetre(c.fenetre);
  auto boutons = [&](bool on) {
    if (c.boutonsResultats && (fenetre || !c.fenetre)) c.boutonsResultats(on);
  };
  boutons(false);
  s.Module_Courant = c.module;

  // The data of the run, taken once: its inputs as they are written now, and the module's data
  // and edits to tell a later change by.
  TextWriter premiere;
  if (c.ecritEntree) c.ecritEntree(premiere);
  std::optional<TextWriter> seconde;
  if (c.ecritEntreeSuite) c.ecritEntreeSuite(seconde.emplace());
  const std::string donnees = donneesDuModule(c.module);
  const int unites = s.projet.Unites_Projet;
  const int editions = c.module >= 0 && c.module < int(s.dataEdits.size()) ? s.dataEdits[size_t(c.module)] : 0;

  auto ecrit = [&](const TextWriter& w) {
    const FileError e = saveText(entree.toStdString(), w, false);
    if (e) afficheErreur(fenetre, e);
    return !e;
  };
  if (!ecrit(premiere)) return IssueCalcul::Echec;
  // A pile's side file written again holds this project's pile, whatever a removal left there.
  s.projet.removedPiles.keep(entree.toStdString());
  const bool enregistre = c.sauvegardeProjet ? c.sauvegardeProjet() : runSave(c.fenetre);
  if (!enregistre) {
    // No run, and the input left behind holds the data whole: a pile's side file keeps its
    // loads though the save failed.
    if (seconde) ecrit(*seconde);
    return IssueCalcul::Echec;
  }

  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  const QFileInfo info(entree);
  auto lance = [&](const QStringList& resultats) {
    QDir::setCurrent(dossier);
    SolverRunRequest run;
    run.solver = c.solveur;
    run.projectFolder = dossier;
    run.inputName = info.fileName();
    for (const QString& suffixe : resultats) run.resultFiles << info.completeBaseName() + suffixe;
    return runSolver(fenetre, run).succeeded;
  };
  bool reussi = lance(c.resultats);
  // The input written last holds the data whole: a pile's side file keeps its loads even when
  // the first run failed or was stopped.
  if (seconde) {
    const bool ecrite = ecrit(*seconde);
    reussi = reussi && ecrite && lance(c.resultatsSuite);
  }
  // The files written are the results of the data the run was given, as long as they stand.
  if (reussi) {
    std::vector<std::filesystem::path> fichiers;
    for (const QStringList* l : {&c.resultats, &c.resultatsSuite})
      for (const QString& suffixe : *l)
        fichiers.push_back(QDir(dossier).filePath(info.completeBaseName() + suffixe).toStdString());
    s.calculatedResults.note(c.module, chemin.toStdString(), unites, donnees, std::move(fichiers));
  }
  // Results are offered for the data calculated only: not once they were changed meanwhile.
  const bool inchangees = donneesDuModule(c.module) == donnees &&
                          (c.module < 0 || c.module >= int(s.dataEdits.size()) || s.dataEdits[size_t(c.module)] == editions);
  boutons(reussi && inchangees);
  return reussi ? IssueCalcul::Reussi : IssueCalcul::Echec;
}

}  // namespace gelva

// Form49's "Calculer": the window validated, the data file written, the project saved, then
// every defined case calculated by the core run, with the wait window following the slots.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTime>

#include "frame/ui/calculation_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "base/number_forms.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "calc/windaxel/saisie_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form49_textes.h"
#include "modules/module_file.h"
#include "modules/ui/calculation_start.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/valeur_saisie.h"
#include "project/projet_fichier.h"
#include "project/project_names.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/layer_references.h"

namespace gelva::windaxel {

namespace {

constexpr int kModule = 8;

void message(QWidget* parent, const QString& texte, MsgIcon icone) {
  Session& session = Session::instance();
  session.dialogs().message(parent, texte, session.messageTitle(), MsgButtons::Ok, icone);
}

// The wait window, repainted at once: the run pumps no events.
void attente(FrmAttend* w, int numeroCas, int pourcent) {
  if (!w) return;
  if (numeroCas >= 1 && numeroCas <= kNbCasPieu)
    w->Label1()->setText(Session::instance().TabTXT(kTexteCalculDuCas) + QString::number(numeroCas));
  if (pourcent >= 0) w->ProgressBar1()->setValue(pourcent);
  w->repaint();
}

}  // namespace

bool Form49::Command19_Click() {
  // A case whose criterion is refused keeps its tab: its message is the one said.
  SSTab2->setCurrentIndex(kOngletPremierCas);
  if (SSTab2->currentIndex() != kOngletPremierCas) return false;
  return calculeSiLance([this] { return lanceCalcul(); }, donnees(), enPhase_) == IssueCalcul::Reussi;
}

IssueCalcul Form49::lanceCalcul() {
  Session& session = Session::instance();
  const auto v = valideAvantCalcul(this, kModule, [this] { return valideEtActualise(); });
  if (!v) return IssueCalcul::Refuse;
  if (v->code != 0) {
    // One box for one fault: the check's own, or this one when it said nothing.
    if (!v->signalee) message(this, session.TabERR(kMessageErreursSaisie), MsgIcon::Critical);
    return IssueCalcul::Refuse;
  }
  // Without a layer every capacity would be 0: nothing is written, no result offered.
  if (donnees().Nb_Couches_Pieu == 0) {
    refuseSansCouche(this, kModule);
    return IssueCalcul::Refuse;
  }
  Projet& projet = session.projet;
  if (Trim(projet.Chemin_Projet).empty()) {
    message(this, session.TabERR(kMessageJamaisEnregistre), MsgIcon::Critical);
    SSTab2->setCurrentIndex(kOngletPremierCas);
    return IssueCalcul::Refuse;
  }
  Command27->setEnabled(false);
  session.Module_Courant = kModule;
  const IssueCalcul issue = calcule();
  if (issue == IssueCalcul::Reussi) Command27->setEnabled(true);
  SSTab2->setCurrentIndex(kOngletPremierCas);
  return issue;
}

// From the data file on: a failure is reported and stops the run, and the results stay
// disabled, so no earlier run's files are shown as this one's. Refused: nothing written.
IssueCalcul Form49::calcule() {
  Session& session = Session::instance();
  Projet& projet = session.projet;
  const std::string base = baseName(projet.Chemin_Projet);
  DonneesWindaxel& d = donnees();

  // Each defined case is checked as it will be calculated; its messages do not stop it, but a
  // criterion that is not a number, or that no pile can have, refuses the run before anything
  // is written.
  std::vector<MessageSaisie> messages;
  bool refuse = false;
  for (int slot = kNbCasPieu - 1; slot >= 0; --slot) {
    const CasPieu& c = d.Cas_Pieu[static_cast<size_t>(slot)];
    if (!casDefini(c)) continue;
    if (const DefautValeur defaut = defautValeur(c.Valeur); defaut != DefautValeur::Aucun) {
      refuse = true;
      messages.push_back(*messageValeur(defaut, {}, nomCritere(toInt(Val(c.Critere)), slot)));
      continue;
    }
    DonneesWindaxel cas = d;
    appliqueCas(cas, slot);
    for (const MessageSaisie& m : Controles_generaux(cas).messages) messages.push_back(m);
  }
  showEntryMessages(this, messages);
  // The input written over the file of its name that stands, in any case of letters.
  const std::string entree = companionFile(base, ".wdx");
  if (refuse || !mayRunSave(this, filesOfRun(entree, {".Hli", ".H01", ".H02"}))) return IssueCalcul::Refuse;
  // The run writes the result files again: no window goes on showing the last run.
  session.runViews.closeModule(kModule);

  if (FileError e = writeModuleFile(entree, projet, ModuleId::Windaxel)) {
    afficheErreur(this, e);
    return IssueCalcul::Echec;
  }
  if (!runSave(this)) return IssueCalcul::Echec;
  d.Discretisation = Check2->isChecked() ? 1 : 0;

  OptionsCalculWindaxel o;
  o.date = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
  o.heure = QTime::currentTime().toString("HH:mm:ss").toStdString();
  o.texteCas = session.TabTXT(kTexteCasDeCalcul).toStdString();
  o.langue = translation::listingLanguage(session.Dossier_Langue.toStdString());
  o.Unites_Projet = projet.Unites_Projet;
  // A row linked to a layer the database does not hold is listed, as shown, independent.
  o.nomSol = [&projet](int k) { return soildb::nomAffiche(projet.Base, k); };
  FrmAttend* w = FrmAttend::load();
  attente(w, 1, 0);
  o.avancement = [w](int numeroCas, int pourcent) { attente(w, numeroCas + 1, pourcent); };
  const RapportWindaxel rapport = Lance_Calcul_Windaxel(d, o, FichiersWindaxel::depuisBase(base));
  FrmAttend::unload();
  if (rapport.erreur) {
    afficheErreur(this, rapport.erreur);
    return IssueCalcul::Echec;
  }
  // The files written are the results of the data calculated, as long as they stand.
  const FichiersWindaxel ecrits = FichiersWindaxel::depuisBase(base);
  session.calculatedResults.note(kModule, projet.Chemin_Projet, projet.Unites_Projet, donneesDuModule(kModule),
                                 {ecrits.hli, ecrits.h01, ecrits.h02});
  for (const MessageWindaxel& m : rapport.messages)
    message(this, m.texte != 0 ? session.TabTXT(m.texte) : QString::fromStdString(m.detail), MsgIcon::Exclamation);
  return IssueCalcul::Reussi;
}

}  // namespace gelva::windaxel

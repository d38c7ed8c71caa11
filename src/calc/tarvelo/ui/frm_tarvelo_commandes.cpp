// frmTarvelo: the command buttons.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include "frame/ui/calculation_window.h"
#include "frame/ui/run_save.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "calc/tarvelo/calcul_complet.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "project/project_names.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/results_routines.h"

namespace gelva::tarvelo {

namespace {
constexpr int kModuleTarvelo = moduleNumber(ModuleId::Tarvelo);
}  // namespace

void FrmTarvelo::Command2_Click() {
  // One press, one box: what the cases' evaluations say and the note on a study left out of the
  // project (an empty profile gives both) are read together.
  const DialogServices::Gathering uneBoite(Session::instance().dialogs());
  alertes_.Alerte_Profil_Vide = true;
  alertes_.Alerte_Profil_Court = true;
  alertes_.Alerte_Ordre_Cotes = true;
  // One store for the whole command; stepping the tabs evaluates each case on it. A refusal
  // of what the store read leaves the data as they were, the cases stepped through too.
  ContexteTarvelo c = contexte();
  bool refusees = false;
  const int code = stockeSiAccepte(
      [&] {
        // Refused data are neither stored nor evaluated case by case: the refusal is the one
        // message.
        if (!stocke(c, true)) {
          refusees = true;
          return c.Erreur_Saisie;
        }
        const int code = c.Erreur_Saisie;
        // What the range checks refuse is not kept either: the cases are not evaluated on it, so
        // ple*, De, kp and the chart go on showing the data as they stand.
        if (code != 0) return code;
        commande_ = &c;
        const int t = ongletCas_;
        for (int i = 0; i < kNbCas; ++i) setOngletCas(i);
        setOngletCas(t);
        commande_ = nullptr;
        donnees().courant = casAffiche();
        return code;
      },
      donnees(), enPhase_);
  termine(c);
  if (refusees) return;
  // The chart shows the profile just stored, as the 3D view does.
  if (code == 0) GraphPressio();
  redessineDonnees();
  if (code == 0) ditSiHorsProjet();
}

bool FrmTarvelo::evalue() {
  alertes_.Alerte_Ordre_Cotes = true;
  return stockeEtEvalue();
}

bool FrmTarvelo::stockeEtEvalue() {
  ContexteTarvelo c = contexte();
  // What the checks refuse is not kept in the data, as for Valider.
  const int code = stockeSiAccepte(
      [&] {
        // A refused value is neither kept nor evaluated: one box says why.
        if (!stocke(c, true) || c.Erreur_Saisie != 0) return c.Erreur_Saisie;
        evalueCas(c);
        return 0;
      },
      donnees(), enPhase_);
  termine(c);
  return code == 0;
}

void FrmTarvelo::Command3_Click() {
  // The category proposed is shown in the list; Valider stores it with the rest of the window.
  ContexteTarvelo c = contexte();
  c.donnees.Choix_Manuel_Tarvelo = Check2->isChecked();
  c.donnees.Classe_Sol_Tarvelo = classeChoisie();
  c.donnees.Categorie_Sol_Tarvelo = Combo2->currentIndex();
  tarvelo::Command3_Click(c);
  Combo2->setCurrentIndex(c.donnees.Categorie_Sol_Tarvelo);
  termine(c);
}

void FrmTarvelo::calcul(int mode) {
  debutCalcul(alertes_);
  alertes_.Alerte_Ordre_Cotes = true;
  Command38->setEnabled(false);
  // The run stores the window as Valider does, its checks included; one that does not go on
  // leaves the data as they were.
  calculeSiLance([&] { return lanceCalcul(mode); }, donnees(), enPhase_);
}

IssueCalcul FrmTarvelo::lanceCalcul(int mode) {
  Session& s = Session::instance();
  ContexteTarvelo c = contexte();
  // Without a layer there is no profile to calculate on: refused before anything is stored.
  if (const VerificationGrille v = verifierGrille(GridAdapterTexts(GridAdapter(Grid1)));
      v.code == kGrilleOk && v.compte == 0) {
    refuseSansCouche(this, moduleNumber(ModuleId::Tarvelo));
    goToFault(this, LieuSaisie{"Grid1", 1, kColonneNom});
    resultatsNonCalcules(false);
    return IssueCalcul::Refuse;
  }
  const bool lu = stocke(c, true);
  if (!lu || c.Erreur_Saisie != 0) {
    // Nothing refused is stored: ple*, De, kp and the chart keep showing the data as they stand
    // (what they were evaluated from), not the refused values; only the run is not made.
    resultatsNonCalcules(false);
    // The range checks' refusal says in its box that the run is not made.
    if (lu) refusCalcul(c);
    termine(c);
    return IssueCalcul::Refuse;
  }
  termine(c);
  // A "Non" to the save's questions refuses the run before anything is written.
  const bool projet = s.Mode_Validation == 0 && !s.projet.Chemin_Projet.empty();
  if (projet && !mayRunSave(this, filesOfRun(companionFile(baseName(s.projet.Chemin_Projet), ".tvq"), {".Gli", ".G01"})))
    return IssueCalcul::Refuse;
  // The run writes the project's result files again: no window goes on showing the last run.
  if (projet) s.runViews.closeModule(kModuleTarvelo);
  DonneesTarvelo& d = donnees();
  d.Option_Calcul_Tarvelo = mode;
  EntreeCalculComplet e;
  e.donnees = d;
  e.options = options();
  e.alertes = alertes_;
  e.etat = res_;
  e.ongletCas = ongletCas_;
  e.base = s.projet.Chemin_Projet.empty() ? std::string() : baseName(s.projet.Chemin_Projet);
  e.sauvegardeProjet = [this] { return runSave(this); };
  FrmAttend* attente = FrmAttend::load();
  if (s.Mode_Validation == 0) Form40::load(this);
  e.progression = [attente, &s](int cas, int pourcentage) {
    attente->Label1()->setText(s.TabTXT(838) + QString::number(cas));
    attente->ProgressBar1()->setValue(pourcentage);
  };
  const ResultatCalculComplet r = CalculComplet(e);
  Form40::unload();
  FrmAttend::unload();

  d = r.contexte.donnees;
  d.Option_Calcul_Tarvelo = mode;
  // The case shown before the run stays shown: the next load typed goes where the user sees,
  // and what the window shows (ple*, De, kp, the chart, the results) is that case's own.
  d.courant = casAffiche();
  prendEvaluation(r.etatOnglet, r.etatOnglet.Ple_Etoile_Tarvelo != 0);
  alertes_ = r.contexte.alertes;
  s.Code_Erreur_Saisie = r.Erreur_Saisie;
  Combo2->setCurrentIndex(indexCategorie(d));
  if (r.resultats && r.ongletCalcule) {
    ongletDesResultats_ = ongletCas_;
    afficheLibelles();
  } else {
    resultatsNonCalcules(false);
  }
  // The chart shows the profile and, once the run has evaluated ple* and De, its zone, as
  // "Evaluer" draws them.
  GraphPressio();
  montre(r.messages, r.contexte.lieu);
  Command38->setEnabled(r.resultats);
  // The files written are the results of the data calculated, as long as they stand.
  if (projet && r.resultats)
    s.calculatedResults.note(kModuleTarvelo, s.projet.Chemin_Projet, s.projet.Unites_Projet, donneesDuModule(kModuleTarvelo),
                             {e.base + ".Gli", e.base + ".G01"});
  if (!r.lance) return IssueCalcul::Refuse;
  return r.resultats ? IssueCalcul::Reussi : IssueCalcul::Echec;
}

void FrmTarvelo::resultatsNonCalcules(bool evaluationsAussi) {
  if (evaluationsAussi) pleValide_ = kpValide_ = false;
  res_.Q_Ref_Tarvelo = res_.Q_ELU_Tarvelo = res_.Q_ELS_Tarvelo = 0;
  res_.Tassement_Sc_Tarvelo = res_.Tassement_Sd_Tarvelo = 0;
  ongletDesResultats_ = -1;
  afficheLibelles();
}

void FrmTarvelo::Command38_Click() {
  if (resultatsDuCalcul()) results::afficheResultats(kModuleTarvelo, this);
}

}  // namespace gelva::tarvelo

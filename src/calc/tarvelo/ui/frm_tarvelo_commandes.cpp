// frmTarvelo: the command buttons.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "frame/ui/calculation_window.h"
#include "frame/ui/session.h"
#include "calc/tarvelo/calcul_complet.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "frame/ui/main_window.h"
#include "results/ui/results_routines.h"

namespace gelva::tarvelo {

void FrmTarvelo::Command2_Click() {
  alertes_.Alerte_Profil_Vide = true;
  alertes_.Alerte_Profil_Court = true;
  alertes_.Alerte_Ordre_Cotes = true;
  // One store for the whole command; stepping the tabs evaluates each case on it.
  ContexteTarvelo c = contexte();
  stocke(c, true);
  commande_ = &c;
  const int t = ongletCas_;
  for (int i = 0; i < kNbCas; ++i) setOngletCas(i);
  setOngletCas(t);
  commande_ = nullptr;
  donnees().courant = casAffiche();
  termine(c);
  if (auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data()))
    if (main->actualise3D) main->actualise3D(false);
}

void FrmTarvelo::evalue() {
  ContexteTarvelo c = contexte();
  stocke(c, true);
  evalueCas(c);
  termine(c);
}

void FrmTarvelo::Command3_Click() {
  ContexteTarvelo c = contexte();
  c.donnees.Choix_Manuel_Tarvelo = Check2->isChecked();
  c.donnees.Classe_Sol_Tarvelo = classeChoisie();
  tarvelo::Command3_Click(c);
  if (c.donnees.Categorie_Sol_Tarvelo != donnees().Categorie_Sol_Tarvelo) {
    donnees().Categorie_Sol_Tarvelo = c.donnees.Categorie_Sol_Tarvelo;
    Combo2->setCurrentIndex(c.donnees.Categorie_Sol_Tarvelo);
  }
  termine(c);
}

void FrmTarvelo::calcul(int mode) {
  Session& s = Session::instance();
  debutCalcul(alertes_);
  storeOnScreen();
  ContexteTarvelo c = contexte();
  if (!stocke(c, false)) {
    termine(c);
    return;
  }
  DonneesTarvelo& d = donnees();
  d.Option_Calcul_Tarvelo = mode;
  Command38->setEnabled(false);
  EntreeCalculComplet e;
  e.donnees = d;
  e.options = options();
  e.alertes = alertes_;
  e.etat = res_;
  e.ongletCas = ongletCas_;
  e.base = s.projet.Chemin_Projet.empty() ? std::string() : baseName(s.projet.Chemin_Projet);
  e.sauvegardeProjet = [&s] {
    if (!s.mainWindow) return;
    auto* save = s.mainWindow->findChild<QAction*>("Enregistrer_Projet");
    if (save && save->isEnabled()) save->trigger();
  };
  FrmAttend* attente = FrmAttend::load();
  if (s.Mode_Validation == 0) Form40::load();
  e.progression = [attente, &s](int cas, int pourcentage) {
    attente->Label1()->setText(s.TabTXT(838) + QString::number(cas));
    attente->ProgressBar1()->setValue(pourcentage);
  };
  const ResultatCalculComplet r = CalculComplet(e);
  Form40::unload();
  FrmAttend::unload();

  d = r.contexte.donnees;
  d.Option_Calcul_Tarvelo = mode;
  res_ = r.contexte.res;
  alertes_ = r.contexte.alertes;
  pleValide_ = res_.Erreur_Calcul_Tarvelo == kCalculOk;
  kpValide_ = pleValide_ && res_.Ple_Etoile_Tarvelo != 0;
  s.Code_Erreur_Saisie = r.Erreur_Saisie;
  if (r.ongletCas != ongletCas_) {
    // The slots were stored before the run: only show the case the run ended on.
    chargement_ = true;
    SSTab2->setCurrentIndex(r.ongletCas);
    chargement_ = false;
  }
  Combo2->setCurrentIndex(indexCategorie(d));
  afficheLibelles();
  montre(r.messages);
  Command38->setEnabled(r.resultats);
}

void FrmTarvelo::Command38_Click() {
  results::afficheResultats(moduleNumber(ModuleId::Tarvelo), this);
}

}  // namespace gelva::tarvelo

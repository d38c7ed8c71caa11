// The calculation tab's commands of the SARTOVINE window, the load generators and the
// advanced mode.
#include <QCheckBox>
#include <QPushButton>

#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "modules/ui/calculation_start.h"
#include "modules/ui/load_generators.h"
#include "base/number_forms.h"
#include "base/text_writer.h"
#include "calc/sartovine/bloc_sartovine.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/form21.h"
#include "project/projet.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::sartovine {

namespace {
constexpr int kModule = moduleNumber(ModuleId::Sartovine);
constexpr int kMessageCalculRefuse = 86;
constexpr int kMessageModeAvance = 155;
constexpr int kTitreAttention = 37;
// The advanced mode's file filter: its name from the interface texts, then its pattern.
constexpr int kTexteFiltreAvance = 1057;  // "Fichier Sartovine"
constexpr const char* kMotifAvance = " (*.F01)|*.F01|";
}  // namespace

bool Form21::Command29_Click() {
  return calculeSiLance([this] { return lanceCalcul(); }, donnees()) == IssueCalcul::Reussi;
}

IssueCalcul Form21::lanceCalcul() {
  // The action of tab 5's "Valider".
  const auto v = valideAvantCalcul(this, kModule, [this] { return Valider(); });
  if (!v) return IssueCalcul::Refuse;
  CalculSolveur c;
  c.fenetre = this;
  c.module = kModule;
  c.erreurSaisie = v->code;
  c.erreurSignalee = v->signalee;
  actualise_3D(false);
  c.actualiseVue = [] { actualise_3D(false); };
  c.messageRefus = kMessageCalculRefuse;
  c.extension = "szo";
  const DonneesSartovine& d = donnees();
  c.couches = d.Nb_Couches_Sartovine;
  c.presence = d.Nb_Lignes_Grille2_Sartovine;
  c.ecritEntree = [&d](TextWriter& w) { Ecrit_Sartovine(d, w); };
  c.solveur = "sartovine";
  c.resultats = {".F01", ".Fli"};
  c.boutonsResultats = [this](bool actifs) { boutonsResultats(actifs); };
  return calculeAvecSolveur(c);
}

void Form21::Command31_Click() {
  if (resultatsDuCalcul()) results::afficheResultats(kModule, this);
}

void Form21::Check2_Click() {
  Session& s = Session::instance();
  std::string& avance = section().Fichier_Resultat_Avance;
  if (!Check2->isChecked()) {
    avance.clear();
    return;
  }
  QString propose;
  if (!Trim(s.projet.Chemin_Projet).empty()) {
    avance = baseName(s.projet.Chemin_Projet) + ".F01";
    propose = QString::fromStdString(avance);
  }
  // A cancel is no error: the box stays ticked on what the step above left.
  const auto choisi = s.dialogs().openFile(this, QString(), s.TabTXT(kTexteFiltreAvance) + kMotifAvance, propose);
  if (!choisi) return;
  avance = choisi->toStdString();
  s.dialogs().message(this, s.TabERR(kMessageModeAvance), s.TabERR(kTitreAttention), MsgButtons::Ok,
                      MsgIcon::Information);
}

// The load generators, when the program has them, send their rows to the loaded-surfaces grid.
void Form21::Command32_Click() {
  Session& s = Session::instance();
  s.Module_Courant = kModule;
  if (const auto& ouvre = s.loadGenerators().chargementsCourants) ouvre(kModule, Grid3);
}

}  // namespace gelva::sartovine

// Form16's calculation tab: "Calculer les Tassements" writes the pile shown as its side file,
// saves the project and runs the solver `haliko` on it; "Afficher les Résultats" opens the
// results window on that pile's result files.
#include <QPushButton>

#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/messages_haliko.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "modules/ui/calculation_start.h"
#include "project/module_descriptors.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva {

namespace {
constexpr int kModule = moduleNumber(ModuleId::Haliko);
}  // namespace

bool Form16::Command38_Click() {
  return calculeSiLance([this] { return lanceCalcul(); }, donnees()) == IssueCalcul::Reussi;
}

IssueCalcul Form16::lanceCalcul() {
  const auto v = valideAvantCalcul(
      this, kModule,
      [this] {
        // The calculation also wants yPMAX not below yPMIN.
        Validation_Pour_Calcul = 1;
        const int erreur = valideOnglet();
        Validation_Pour_Calcul = 0;
        return erreur;
      },
      // The point law's layers are typed in their own grid.
      loi() == haliko::kPointParPoint ? Grid2 : Grid1);
  if (!v) return IssueCalcul::Refuse;

  const haliko::DonneesHaliko& d = donnees();
  CalculSolveur c;
  c.fenetre = this;
  c.module = kModule;
  c.erreurSaisie = v->code;
  c.erreurSignalee = v->signalee;
  c.couches = d.Nb_Couches_Haliko;
  c.actualiseVue = [] { actualise_3D(false); };
  c.messageRefus = haliko::kMsgCalculRefuse;
  c.extension = "hlo";
  c.suffixeNom = "_" + QString::number(d.Pieu_Courant_Haliko);
  c.ecritEntree = [&d](TextWriter& w) { haliko::Ecrit_Haliko(d, w); };
  c.solveur = "haliko";
  c.resultats = {".Bli", ".B01", ".B02", ".B03"};
  c.boutonsResultats = [this](bool on) { Command36->setEnabled(on); };
  return calculeAvecSolveur(c);
}

void Form16::Command36_Click() {
  if (resultatsDuCalcul()) results::afficheResultats(kModule, this);
}

}  // namespace gelva

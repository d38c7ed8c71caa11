// The DORIMA window's commands that reach beyond its own data: the supplement chart, the
// calculation and the results.
#include <QPushButton>
#include <QTableWidget>

#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/calcul_dorima.h"
#include "calc/dorima/ui/form18.h"
#include "charts/graphes_saisie.h"
#include "charts/ui/frm_graphique_general.h"
#include "modules/ui/calculation_start.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/results_routines.h"

namespace gelva::dorima {

namespace {

// Cell [r][c] of the result is the adapter's TextMatrix(r, c), empty cells included, so row and
// column numbers stay those of the table on screen.
charts::Grille grille(QTableWidget* t) {
  GridAdapter g(t);
  charts::Grille out;
  for (int r = 0; r < g.Rows(); ++r) {
    out.cellules.emplace_back();
    for (int c = 0; c < g.Cols(); ++c) out.cellules.back().push_back(g.TextMatrix(r, c).toStdString());
  }
  return out;
}

}  // namespace

void Form18::Command13_Click() {
  // What the window shows, whole: Q1 typed and not yet validated, a layer added on screen.
  const std::optional<DonneesDorima> d = donneesAffichees();
  // donneesAffichees has already shown why it refused, so the chart is dropped without a second
  // message.
  if (!d) return;
  charts::SaisieDorima saisie;
  saisie.grid1 = grille(Grid1);
  saisie.grid2 = grille(Grid2);
  saisie.nbCouches = d->Nb_Couches_Dorima;
  saisie.q1 = CStr(d->Q1_Dorima);
  saisie.coteReference = CStr(d->Cote_Reference_Dorima);
  saisie.xq = d->Xq_Dorima;
  afficheGrapheSaisie(charts::Voir_Donnees_Dorima(saisie), moduleNumber(ModuleId::Dorima));
}

bool Form18::Command19_Click() {
  // Validation sits inside the callable, so it runs when calculeSiLance calls it and not before.
  const auto calcule = [this] {
    const auto v =
        valideAvantCalcul(this, moduleNumber(ModuleId::Dorima), [this] { return valideEtActualise(false); });
    // Having a value is not the same as having code 0: a non-zero code that comes back in `v`
    // still reaches Calcul_Dorima, together with whether it was reported.
    if (!v) return IssueCalcul::Refuse;
    CalculDorima c;
    c.fenetre = this;
    c.erreurSaisie = v->code;
    c.erreurSignalee = v->signalee;
    // The callback captures the window, which must therefore outlive every call the calculation
    // makes to it.
    c.boutonResultats = [this](bool on) { Command27->setEnabled(on); };
    return Calcul_Dorima(c, donnees());
  };
  return calculeSiLance(calcule, donnees()) == IssueCalcul::Reussi;
}

void Form18::Command27_Click() {
  if (resultatsDuCalcul()) results::afficheResultats(moduleNumber(ModuleId::Dorima), this);
}

}  // namespace gelva::dorima

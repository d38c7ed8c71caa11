/*
 * Handles three buttons of the CALVORIN window. One hands the window a function that validates the
 * entries and then runs the calculation; the other two open displays of the results, and only once
 * the window confirms that it has them.
 */
#include "calc/calvorin/ui/form3_calcul.h"

#include <QPushButton>

#include "frame/ui/session.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/calcul_calvorin.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/calvorin/ui/form46.h"
#include "modules/ui/calculation_start.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::calvorin {

namespace {
constexpr int kModule = 1;

// The window stays disabled while it opens another window from its results.
template <typename F>
void fenetreInactive(Form3& fenetre, F ouvre) {
  // Keeps the user from starting another action in this window until the call that opens the other
  // one returns.
  fenetre.setEnabled(false);
  ouvre();
  fenetre.setEnabled(true);
}
}  // namespace

void Command19_Click(Form3& fenetre) {
  DonneesCalvorin& d = Session::instance().projet.sectionAs<SectionCalvorin>(ModuleId::Calvorin)->donnees();
  const auto calcule = [&] {
    const auto v = valideAvantCalcul(&fenetre, kModule, [&fenetre] { return fenetre.Valider(); });
    // A refused validation ends here, before the 3D view or the current module is touched.
    if (!v) return IssueCalcul::Refuse;
    CalculCalvorin c;
    c.fenetre = &fenetre;
    c.erreurSaisie = v->code;
    c.erreurSignalee = v->signalee;
    actualise_3D(false);
    // Lets the calculation switch both result buttons together.
    c.boutonsResultats = [&fenetre](bool on) {
      fenetre.Command27->setEnabled(on);
      fenetre.Command33->setEnabled(on);
    };
    Session::instance().Module_Courant = kModule;
    return Calcul_Calvorin(c, d);
  };
  fenetre.calculeSiLance(calcule, d);
}

void Command27_Click(Form3& fenetre) {
  if (!fenetre.resultatsDuCalcul()) return;
  fenetreInactive(fenetre, [&fenetre] { results::afficheResultats(kModule, &fenetre); });
}

void Command33_Click(Form3& fenetre) {
  if (!fenetre.resultatsDuCalcul()) return;
  fenetreInactive(fenetre, [] { Form46::load(); });
}

}  // namespace gelva::calvorin

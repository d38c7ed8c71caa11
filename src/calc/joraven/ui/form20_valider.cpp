// Form20's Valider: the grids counted and the fields judged, each layer compared with the
// database, the window read back into the module data and the range checks.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "frame/ui/session.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/tab_rows.h"
#include "soildb/ui/coherence_check.h"

namespace gelva {

namespace {
constexpr int kModule = 4;
}  // namespace

int Form20::Valider() {
  Session& s = Session::instance();
  Command8->setEnabled(false);
  Command21->setEnabled(false);
  auto g = grillesEcran();
  const joraven::ResultatVerifier v = joraven::Verifier(g, modeK());
  grilleRefusee_ = v.code != joraven::kSaisieOk;
  if (grilleRefusee_) {
    // The grid's message, its tab (shown even when its box is unticked) and the focus.
    QTableWidget* fautive = grille(v.code);
    s.Grille_Courante = fautive;
    const int onglet = joraven::ongletGrille(v.code);
    showGridFault(this, SSTab1, onglet, fautive, v.faute, joraven::messageGrille(v.code), [this, onglet] {
      SSTab1->setTabVisible(onglet, true);
      rangeesOnglets()->refresh();
    });
    return s.Code_Erreur_Saisie = v.code;
  }
  // The fields as typed, before anything is stored: one that is not wholly a number is refused,
  // not read as its leading digits.
  if (refuseFaultyFields(this, champsVerifies(v.comptes.couches))) return s.Code_Erreur_Saisie = joraven::kValeurInvalide;

  joraven::DonneesJoraven& d = donnees();
  const int code = stockeSiAccepte(
      [&] {
        Controle_Coherence(kModule, v.comptes.couches);
        joraven::litEcran(d, ecran(), g, v.comptes, s.projet.Base);
        const ResultatSaisie r = joraven::Controles_generaux(d);
        showRangeFaults(this, r);
        return r.code;
      },
      d);
  return s.Code_Erreur_Saisie = code;
}

int Form20::modeK() const { return Option[6]->isChecked() ? joraven::kKCalcule : joraven::kKDonne; }

std::vector<NumberFieldCheck> Form20::champsVerifies(int couches) const {
  // A pile with layers, on screen or in the data, needs its reference level and diameter: a pile
  // the data hold is never stored blank from a cleared window.
  auto libelle = [this](const char* nom) { return findChild<QWidget*>(nom); };
  std::vector<NumberFieldCheck> champs = {
      {Text10, {}, libelle("Label14")}, {Text1, {}, libelle("Label1")}, {Text2, {}, libelle("Label3"), true}};
  if (couches == 0 && donnees().Nb_Couches_Joraven == 0)
    for (NumberFieldCheck& c : champs) c.emptyAllowed = true;
  return champs;
}

ModuleWindow::Lecture Form20::lit(bool donneesAffichees, joraven::EcranJoraven& e, soildb::BaseSols& base) const {
  using joraven::GrillesJoraven, joraven::ResultatVerifier;
  GridBundle<GrillesJoraven, 5, modules::TextGrid> copies({Grid1, Grid2, Grid3, Grid4, Grid5}, !donneesAffichees);
  return litGrilles<joraven::SectionJoraven>(
      copies, donneesAffichees, [&](GrillesJoraven& g) { joraven::affecte(donnees(), base, e, g); },
      [&](const GrillesJoraven& g) -> std::optional<ResultatVerifier> {
        ResultatVerifier v =
            joraven::Verifier(g, e.modeK == joraven::kKCalcule ? joraven::kKCalcule : joraven::kKDonne);
        if (v.code != joraven::kSaisieOk ||
            (!donneesAffichees && holdsRefusedText(champsVerifies(v.comptes.couches))))
          return std::nullopt;
        return v;
      },
      [&](joraven::DonneesJoraven& d, const GrillesJoraven& g, const ResultatVerifier& v) {
        joraven::litEcran(d, e, g, v.comptes, base);
      });
}

bool Form20::pending() const {
  return pendingOf(ecran(), [this](bool a, joraven::EcranJoraven& e, soildb::BaseSols& b) { return lit(a, e, b); });
}

}  // namespace gelva

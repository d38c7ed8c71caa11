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
  GridAdapterTexts t1{GridAdapter(Grid1)}, t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)}, t4{GridAdapter(Grid4)},
      t5{GridAdapter(Grid5)};
  const joraven::GrillesJoraven g{{nullptr, &t1, &t2, &t3, &t4, &t5}};
  const joraven::ResultatVerifier v = joraven::Verifier(g, modeK());
  grilleRefusee_ = v.code != joraven::kSaisieOk;
  if (grilleRefusee_) {
    // The grid's message, its tab (shown even when its box is unticked) and the focus.
    QTableWidget* fautive = grille(v.code);
    s.Grille_Courante = fautive;
    showEntryMessages(this, {v.faute ? gridFaultMessage(fautive, *v.faute) : joraven::messageGrille(v.code)});
    const int onglet = joraven::ongletGrille(v.code);
    SSTab1->setTabVisible(onglet, true);
    rangeesOnglets()->refresh();
    SSTab1->setCurrentIndex(onglet);
    focusFaultyCell(fautive, v.faute);
    return s.Code_Erreur_Saisie = v.code;
  }
  // The fields as typed, before anything is stored: one that is not wholly a number is refused,
  // not read as its leading digits.
  if (refuseFaultyFields(this, champsVerifies(v.comptes.couches))) return s.Code_Erreur_Saisie = joraven::kValeurInvalide;

  Controle_Coherence(kModule, v.comptes.couches);
  joraven::DonneesJoraven& d = donnees();
  joraven::litEcran(d, ecran(), g, v.comptes, s.projet.Base);
  const ResultatSaisie r = joraven::Controles_generaux(d);
  showEntryMessages(this, r.messages);
  return s.Code_Erreur_Saisie = r.code;
}

int Form20::modeK() const { return Option[6]->isChecked() ? joraven::kKCalcule : joraven::kKDonne; }

std::vector<NumberFieldCheck> Form20::champsVerifies(int couches) const {
  // A pile with layers needs its reference level and diameter.
  auto libelle = [this](const char* nom) { return findChild<QWidget*>(nom); };
  std::vector<NumberFieldCheck> champs = {
      {Text10, {}, libelle("Label14")}, {Text1, {}, libelle("Label1")}, {Text2, {}, libelle("Label3"), true}};
  if (couches == 0)
    for (NumberFieldCheck& c : champs) c.emptyAllowed = true;
  return champs;
}

ModuleWindow::Lecture Form20::lit(bool donneesAffichees, joraven::EcranJoraven& e, soildb::BaseSols& base) const {
  auto copie = [&](QTableWidget* grille) { return copieGrille(grille, !donneesAffichees); };
  std::array<modules::TextGrid, 5> copies = {copie(Grid1), copie(Grid2), copie(Grid3), copie(Grid4), copie(Grid5)};
  joraven::GrillesJoraven g{{nullptr, &copies[0], &copies[1], &copies[2], &copies[3], &copies[4]}};
  if (donneesAffichees) joraven::affecte(donnees(), base, e, g);
  const joraven::ResultatVerifier v =
      joraven::Verifier(g, e.modeK == joraven::kKCalcule ? joraven::kKCalcule : joraven::kKDonne);
  Lecture l;
  for (const modules::TextGrid& c : copies) l.grilles.push_back(c.toRows());
  if (v.code != joraven::kSaisieOk || (!donneesAffichees && holdsRefusedText(champsVerifies(v.comptes.couches))))
    return l;
  auto lu = std::make_unique<joraven::SectionJoraven>(
      *Session::instance().projet.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven));
  joraven::litEcran(lu->donnees(), e, g, v.comptes, base);
  l.section = std::move(lu);
  return l;
}

bool Form20::pending() const {
  return pendingOf(ecran(), [this](bool a, joraven::EcranJoraven& e, soildb::BaseSols& b) { return lit(a, e, b); });
}

}  // namespace gelva

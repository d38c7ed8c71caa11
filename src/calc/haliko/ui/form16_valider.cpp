// Form16's Valider: the grids counted and the fields judged, each pressuremeter layer compared
// with the database, the window read back into the module data and the range checks.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "frame/ui/session.h"
#include "calc/haliko/controles_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/ui/coherence_check.h"

namespace gelva {

namespace {
constexpr int kModule = 3;
MessageSaisie texteFixe(const char* t) { return {{0, t}}; }
}  // namespace

int Form16::Valider() {
  Session& s = Session::instance();
  Command36->setEnabled(false);
  haliko::DonneesHaliko& d = donnees();
  auto g = grillesEcran();
  const haliko::ResultatVerifier v = juge(g);
  const std::array<QTableWidget*, 6> grilles{Grid5, Grid1, Grid2, Grid3, Grid4, Grid5};
  s.Grille_Courante = grilles[static_cast<size_t>(haliko::codeDeGrille(v.code) ? v.code : 0)];
  if (v.code != haliko::kSaisieOk) return s.Code_Erreur_Saisie = v.code;

  const int code = stockeSiAccepte(
      [&] {
        // Only the layers shown are put to the user: the point law's are not in Grid1.
        if (loi() == haliko::kPressiometrique) Controle_Coherence(kModule, v.comptes.couches);
        haliko::litEcran(d, ecran(), g, v.comptes, s.projet.Base);
        const ResultatSaisie r = haliko::Controles_generaux(d, Validation_Pour_Calcul == 1);
        showRangeFaults(this, r);
        return r.code;
      },
      d);
  return s.Code_Erreur_Saisie = code;
}

haliko::ResultatVerifier Form16::juge(const haliko::GrillesHaliko& g) {
  haliko::ResultatVerifier v = haliko::Verifier(g, loi(), tassementsImposes(), Check1->isChecked());
  const std::array<QTableWidget*, 6> grilles{Grid5, Grid1, Grid2, Grid3, Grid4, Grid5};
  if (v.code != haliko::kSaisieOk) {
    // The grid's message and its tab; the faulty cell takes the keys again at once.
    const LieuFauteGrille lieu = haliko::lieuFauteGrille(v.code);
    showGridFault(this, SSTab1, lieu.onglet, grilles[static_cast<size_t>(v.code)], v.faute, {{lieu.message, {}}});
    return v;
  }
  // The fields as typed: one that is not wholly a number is refused, not read as its leading
  // digits; an empty one the calculation needs is refused.
  if (refuseFaultyFields(this, champsVerifies(v.comptes))) v.code = haliko::kValeurInvalide;
  return v;
}

std::optional<haliko::DonneesHaliko> Form16::donneesAffichees() {
  auto g = grillesEcran();
  const haliko::ResultatVerifier v = juge(g);
  if (v.code != haliko::kSaisieOk) return std::nullopt;
  haliko::DonneesHaliko d = donnees();
  soildb::BaseSols base = Session::instance().projet.Base;
  haliko::litEcran(d, ecran(), g, v.comptes, base);
  return d;
}

bool Form16::tassementsImposes() const { return !Check2->isChecked(); }

int Form16::loi() const { return Option3->isChecked() ? haliko::kPointParPoint : haliko::kPressiometrique; }

std::vector<NumberFieldCheck> Form16::champsVerifies(const haliko::ComptesHaliko& comptes) const {
  auto libelle = [this](const char* nom) { return findChild<QWidget*>(nom); };
  std::vector<NumberFieldCheck> champs = {{Text8, {}, libelle("Frame9")}, {Text9, {}, libelle("Frame7"), true}};
  if (Option1->isChecked()) {
    champs.push_back({Text3, {}, libelle("Label3")});
  } else {
    champs.push_back({Text2, {}, libelle("Label1")});
    champs.push_back({Text4, {}, libelle("Label5")});
  }
  if (!Check1->isChecked()) champs.push_back({Text5, {}, libelle("Label7")});
  // The point stress counts when the point curve's grid is empty.
  if (comptes.grille4 == 0) champs.push_back({Text7, {}, libelle("Frame8")});
  if (tassementsImposes()) champs.push_back({Text6, {}, libelle("Label11"), true});
  champs.push_back({Text14, {}, libelle("Frame13")});
  champs.push_back({Text13, {}, libelle("Label21")});
  champs.push_back({Text12, texteFixe(haliko::kTexteYPMIN), libelle("Label20")});
  champs.push_back({Text11, {}, libelle("Label19"), true});
  champs.push_back({Text10, {}, libelle("Frame16"), true});
  // A pile without layers, on screen and in the data, is not entered yet (a new pile, one another
  // window has the program show and validate): its empty fields are not asked for; a typed text
  // still must be a number. A pile the data hold is never stored blank from a cleared window.
  if (comptes.couches == 0 && donnees().Nb_Couches_Haliko == 0)
    for (NumberFieldCheck& c : champs) c.emptyAllowed = true;
  return champs;
}

ModuleWindow::Lecture Form16::lit(bool donneesAffichees, haliko::EcranHaliko& e, soildb::BaseSols& base) const {
  using haliko::GrillesHaliko, haliko::ResultatVerifier;
  GridBundle<GrillesHaliko, 5, modules::TextGrid> copies({Grid1, Grid2, Grid3, Grid4, Grid5}, !donneesAffichees);
  haliko::DonneesHaliko d = donnees();
  return litGrilles<haliko::SectionHaliko>(
      copies, donneesAffichees, [&](GrillesHaliko& g) { haliko::affecte(d, base, e, g); },
      [&](const GrillesHaliko& g) -> std::optional<ResultatVerifier> {
        ResultatVerifier v =
            haliko::Verifier(g, e.Option3 ? haliko::kPointParPoint : haliko::kPressiometrique, !e.Check2, e.Check1);
        if (v.code != haliko::kSaisieOk || (!donneesAffichees && holdsRefusedText(champsVerifies(v.comptes))))
          return std::nullopt;
        return v;
      },
      [&](haliko::DonneesHaliko& lue, const GrillesHaliko& g, const ResultatVerifier& v) {
        haliko::litEcran(lue, e, g, v.comptes, base);
      });
}

bool Form16::pending() const {
  return pendingOf(ecran(), [this](bool a, haliko::EcranHaliko& e, soildb::BaseSols& b) { return lit(a, e, b); });
}

}  // namespace gelva

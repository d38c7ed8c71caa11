// Form49's Valider: the layer grid and the fields checked, each layer compared with the
// database, the controls read back into the module data, the range checks.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "calc/windaxel/saisie_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "modules/ui/load_case_names.h"
#include "soildb/layer_references.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/valeur_saisie.h"
#include "soildb/ui/coherence_check.h"

namespace gelva::windaxel {

namespace {

constexpr int kModule = 8;
constexpr const char* kCoteSentinelle = "-1000";

constexpr int kMessageDiametre = 119, kMessagePerimetreSection = 120, kMessageCoefficients = 121;
constexpr int kMessageCritere = 122, kMessagePas = 123;
// The layer columns every counted row needs: level, pl*, qs and kp.
const std::vector<int> kColonnesValeurs = {2, 3, 4, 5};

MessageSaisie err(int n) { return {{n, {}}}; }

double valeur(const QLineEdit* t) { return Val(t->text().toStdString()); }

}  // namespace

int Form49::Valider() {
  Session& session = Session::instance();
  Command27->setEnabled(false);

  const ComptageCouches comptage = compteCouches();
  session.Grille_Courante = Grid1;
  if (comptage.resultat.code != kSaisieOk) {
    // The box names the empty name's row and column, and the keys go to it.
    const int ligne = comptage.resultat.lieu ? comptage.resultat.lieu->ligne : 1;
    const std::string nom = std::to_string(ligne) + " : " + GridAdapter(Grid1).TextMatrix(0, 1).trimmed().toStdString();
    showGridFault(this, SSTab1, kOngletCouches, Grid1,
                  FauteCellule{ligne, 1, DefautValeur::Vide,
                               messageCellule(DefautValeur::Vide, err(kMessageGrilleCouches), nom)},
                  {});
    return session.Code_Erreur_Saisie = comptage.resultat.code;
  }
  const int n = std::min(comptage.Nb_Couches_Pieu_Saisies, kMaxCouchesPieu);
  if (const auto faute = fauteCouches(n)) {
    showGridFault(this, SSTab1, kOngletCouches, Grid1, faute, {});
    return session.Code_Erreur_Saisie = kValeurInvalide;
  }
  // The fields as typed, before anything is stored: one that is not wholly a number is
  // refused, not read as its leading digits.
  if (refuseFaultyFields(this, champsVerifies())) return session.Code_Erreur_Saisie = kValeurInvalide;

  DonneesWindaxel& d = donnees();
  const int code = stockeSiAccepte(
      [&] {
        d.Nb_Couches_Pieu = n;
        // One coherence question per row that differs from its database layer, in row order.
        Controle_Coherence(kModule, n);
        litEcran(d, session.projet.Base, n);
        d.Cas_Pieu = casFenetre();
        enPhase_ = contenuControles(controlesCas());
        const ResultatSaisie controles = Controles_generaux(d);
        showRangeFaults(this, controles);
        return controles.code;
      },
      d, enPhase_);
  if (code == 0) {
    // The window's cases are those stored now.
    cas_ = d.Cas_Pieu;
    casMontre_ = etatCas();
  }
  return session.Code_Erreur_Saisie = code;
}

ComptageCouches Form49::compteCouches() const {
  // Only the data rows count: an empty heading is no gap.
  const GridAdapter g(Grid1);
  std::vector<std::string> noms;
  for (int r = 1; r < g.Rows(); ++r) noms.push_back(g.TextMatrix(r, 1).toStdString());
  return Verifier(noms);
}

std::optional<FauteCellule> Form49::fauteCouches(int n) const {
  // Every value of a counted layer is calculated: an empty or unreadable one is not taken as 0.
  // Values in a row without its layer's name would be dropped: the name comes from the chooser.
  const GridAdapterTexts cellules{GridAdapter(Grid1)};
  auto faute = premiereFauteCellule(cellules, n, kColonnesValeurs, err(kMessageGrilleCouches));
  if (!faute) faute = premiereLigneHorsCompte(cellules, n, colonnes(1, 5), 1);
  return faute;
}

std::vector<NumberFieldCheck> Form49::champsVerifies() const {
  std::vector<NumberFieldCheck> champs;
  if (Option1->isChecked()) {
    champs.push_back({Text1, err(kMessageDiametre), Label1});
  } else {
    champs.push_back({Text2, err(kMessagePerimetreSection), Label3});
    champs.push_back({Text3, err(kMessagePerimetreSection), Label4});
  }
  champs.push_back({Text4, {}, Label7});
  if (const std::optional<int> kind = critereAffiche()) {
    const std::array<QRadioButton*, 3> options = {Option3, Option4, Option5};
    champs.push_back({texteCritere(*kind), err(kMessageCritere), options[static_cast<size_t>(*kind)], false,
                      q(nomCritere(*kind, SSTab2->currentIndex()))});
  }
  if (Check1->isChecked()) {
    champs.push_back({Text9, err(kMessageCoefficients), findChild<QLabel*>("Label8")});
    champs.push_back({Text10, err(kMessageCoefficients), findChild<QLabel*>("Label11")});
  }
  champs.push_back({Text11, err(kMessagePas), Label14});
  return champs;
}

std::string Form49::nomCritere(int kind, int slot) const {
  const std::array<QRadioButton*, 3> options = {Option3, Option4, Option5};
  return nomValeurDuCas(captionName(options[static_cast<size_t>(std::clamp(kind, 0, 2))]).toStdString(),
                        numeroCas(slot));
}

std::optional<MessageSaisie> Form49::critereRefuse() const {
  const std::optional<int> kind = critereAffiche();
  if (!kind) return std::nullopt;
  const DefautValeur defaut = defautValeur(texteCritere(*kind)->text().toStdString());
  if (defaut == DefautValeur::Vide) return std::nullopt;
  return messageValeur(defaut, err(kMessageCritere), nomCritere(*kind, casAffiche_));
}

void Form49::litEcran(DonneesWindaxel& d, soildb::BaseSols& base, int n) const {
  const GridAdapter g(Grid1);
  d.Nb_Couches_Pieu = n;
  d.Titre_Pieu = Trim(Text5->text().toStdString());
  if (Option1->isChecked()) {
    d.Forme_Pieu = 0;
    d.Diametre_Pieu = valeur(Text1);
    d.Perimetre_Pieu = d.Section_Pieu = 0;
  } else {
    d.Forme_Pieu = 1;
    d.Diametre_Pieu = 0;
    d.Perimetre_Pieu = valeur(Text2);
    d.Section_Pieu = valeur(Text3);
  }
  d.Type_Pieu = Option6->isChecked() ? 0 : 1;
  d.Pieu_Refoulant = Option8->isChecked() ? 1 : 0;
  d.Cote_Tete = valeur(Text4);

  for (int r = 1; r <= n; ++r) {
    // Looked up again: the coherence question may have renamed the row.
    const int ref = soildb::referenceLue(base, soildb::lienPorte(GridAdapterTexts(g), r), g.TextMatrix(r, 1).toStdString());
    base.Ref_Sols[kModule][static_cast<size_t>(r)] = static_cast<int16_t>(ref);
    CouchePieu& c = d.Couches[static_cast<size_t>(r - 1)];
    c.Ref_Sol = ref;
    c.Z = Trim(g.TextMatrix(r, 2).toStdString());
    c.Pl = Trim(g.TextMatrix(r, 3).toStdString());
    c.Qs = Trim(g.TextMatrix(r, 4).toStdString());
    c.Kp = Trim(g.TextMatrix(r, 5).toStdString());
  }
  // The row under the last layer carries its values down to a far level.
  if (n >= 1 && n < kMaxCouchesPieu) {
    CouchePieu sentinelle = d.Couches[static_cast<size_t>(n - 1)];
    sentinelle.Z = kCoteSentinelle;
    sentinelle.Ref_Sol = 0;
    d.Couches[static_cast<size_t>(n)] = sentinelle;
  }

  if (!Check1->isChecked()) {
    d.Correction_Profile = d.Profile_Choisi = d.Sol_Profile = 0;
    d.Rho_p = d.Rho_s = 1;
  } else {
    d.Correction_Profile = 1;
    d.Profile_Choisi = Combo1->currentIndex();
    d.Sol_Profile = Combo2->currentIndex();
    d.Rho_p = valeur(Text9);
    d.Rho_s = valeur(Text10);
  }
  d.Code_Calcul = Option14->isChecked() ? 0 : 1;

  // The working criterion is the case on screen.
  d.Combinaison = 0;
  if (const std::optional<int> kind = critereAffiche()) {
    d.Critere_Arret = *kind;
    d.Valeur_Critere = static_cast<float>(valeur(texteCritere(*kind)));
  }
  if (!Option5->isChecked()) {
    if (d.Code_Calcul == 0) {
      const std::array<QRadioButton*, 4> f = {Option10, Option11, Option12, Option13};
      for (size_t i = 0; i < f.size(); ++i)
        if (f[i]->isChecked()) d.Combinaison = static_cast<int>(i) + 1;
    } else {
      d.Combinaison = Option16->isChecked() ? 5 : Option17->isChecked() ? 6 : 0;
    }
  }
  d.Nb_Pas = valeur(Text11);
}

std::unique_ptr<ModuleSection> Form49::litFenetre(soildb::BaseSols& base) const {
  const ComptageCouches comptage = compteCouches();
  if (comptage.resultat.code != kSaisieOk) return nullptr;
  const int n = std::min(comptage.Nb_Couches_Pieu_Saisies, kMaxCouchesPieu);
  if (fauteCouches(n) || holdsRefusedText(champsVerifies())) return nullptr;
  auto lu = std::make_unique<SectionWindaxel>(*Session::instance().projet.sectionAs<SectionWindaxel>(ModuleId::Windaxel));
  lu->donnees().Cas_Pieu = casFenetre();
  litEcran(lu->donnees(), base, n);
  return lu;
}

std::unique_ptr<SectionWindaxel> Form49::litDonnees() const {
  // The window's cases give themselves back as they are while their controls show them (rangeCas).
  return std::make_unique<SectionWindaxel>(*Session::instance().projet.sectionAs<SectionWindaxel>(ModuleId::Windaxel));
}

std::vector<QWidget*> Form49::controlesCas() const {
  return {Option3, Option4, Option5, Text6, Text7, Text8, Option10, Option11, Option12, Option13, Option16, Option17};
}

bool Form49::pending() const {
  soildb::BaseSols bf = Session::instance().projet.Base;
  const std::unique_ptr<ModuleSection> f = litFenetre(bf);
  const std::unique_ptr<SectionWindaxel> d = litDonnees();
  // Every case the window holds, the one shown as its controls read, against those stored.
  const bool memeCas = casFenetre() == d->donnees().Cas_Pieu;
  return pendingFrom(memeCas && contenuControles(controlesCas()) == enPhase_, f.get(), bf, d.get(),
                     Session::instance().projet.Base);
}

}  // namespace gelva::windaxel

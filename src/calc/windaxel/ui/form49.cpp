#include "calc/windaxel/ui/form49.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/kept_room.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "base/ui/wrapping_tabs.h"
#include "base/ui/utf8_text.h"
#include "calc/windaxel/correction_profil.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49_textes.h"
#include "calc/windaxel/ui/form50.h"
#include "modules/ui/form53.h"
#include "modules/ui/form19.h"
#include "soildb/layer_references.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/stored_rows.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "results/ui/results_routines.h"
#include "translation/heading_template.h"

namespace gelva::windaxel {

namespace {

constexpr int kModule = 8;
constexpr int kColonneNom = 1, kColonnePl = 3, kColonneQs = 4, kColonneKp = 5;
constexpr int kHauteurEntete = 425;
// The strip's tab of case 1, at its bottom (tab s is case 10 - s).
constexpr int kOngletPremierCas = kNbCasPieu - 1;
constexpr int kLargeurs[Form49::kColonnesGrille] = {350, 2500, 600, 600, 600, 600};
constexpr const char* kUnCentieme = "1.00";

// The help figures and their window sizes.
struct Aide {
  const char* image;
  int largeur, hauteur;  // twips
};
constexpr Aide kAidePieu = {"prive/WindAxel.svg", 6000, 7710};
constexpr Aide kAideQmaxQmin = {"prive/Tableau18.svg", 7950, 5790};

void aide(const Aide& a, const QWidget* appelant) {
  Form19::affiche(a.image, twips::size(a.largeur, a.hauteur), appelant);
}

std::string s(const QString& t) { return t.toStdString(); }

}  // namespace

Form49::Form49() : ModuleWindow(ModuleId::Windaxel) {
  construit();
  // What the pile's shape and the stopping criterion show or hide keeps its room.
  keepRoomWhenHidden({Label1, Text1, Label2, Label3, Text2, Label5, Label4, Text3, Label6, Text6, Text7, Text8, Frame8,
                      Frame11});
  connecte();
  Form_Load();
  watchDataEdits({Command27});
  suitLignesStockees(this);
}

Form49::~Form49() { Session::instance().soilDatabase().removeLayerGrid(kModule, Grid1); }

Form49* Form49::loaded() {
  return qobject_cast<Form49*>(Session::instance().moduleWindows().window(kModule));
}

CritereScene Form49::critereScene(const DonneesWindaxel& d) {
  if (const Form49* w = loaded()) return {w->Option5->isChecked(), s(w->Text8->text())};
  return critereDeTravail(d);
}

DonneesWindaxel& Form49::donnees() const {
  auto* section = Session::instance().projet.sectionAs<SectionWindaxel>(ModuleId::Windaxel);
  // The composition root installs every module section before a window can open.
  return section->donnees();
}

void Form49::connecte() {
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
  connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) critereChoisi(0); });
  connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) critereChoisi(1); });
  connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) critereChoisi(2); });
  connect(Option14, &QRadioButton::toggled, this, [this](bool on) { if (on) cadresCombinaison(); });
  // The kp assistant offers the rows of the pile kind shown, whenever it changes.
  for (QRadioButton* genre : {Option8, Option9})
    connect(genre, &QRadioButton::toggled, this, [this] {
      if (Form50* kp = Form50::loaded()) kp->setRefoulement(refoulant());
    });
  connect(Option15, &QRadioButton::toggled, this, [this](bool on) { if (on) cadresCombinaison(); });
  connect(Check1, &QCheckBox::clicked, this, &Form49::Check1_Click);
  connect(Combo1, &QComboBox::currentIndexChanged, this, &Form49::Reduct_Click);
  connect(Combo2, &QComboBox::currentIndexChanged, this, &Form49::Reduct_Click);
  connect(SSTab2, &QTabBar::currentChanged, this, &Form49::SSTab2_Click);

  connect(Command2, &QPushButton::clicked, this, [this] { ouvreAssistantKp(GridAdapter(Grid1).Row()); });
  connect(Command3, &QPushButton::clicked, this, [this] { ouvreAssistantQs(GridAdapter(Grid1).Row()); });
  connect(Command22, &QPushButton::clicked, this, [this] { Form53::load(kModule, Grid1); });
  connect(Command13, &QPushButton::clicked, this, [this] { aide(kAidePieu, this); });
  connect(Command14, &QPushButton::clicked, this, [this] { aide(kAideQmaxQmin, this); });
  connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
  connect(Command27, &QPushButton::clicked, this, &Form49::Command27_Click);

  GridProtocol* protocole = setupDataGrid(Grid1, kLignesGrille, kColonnesGrille);
  // Layer names come only from the layer chooser.
  protocole->cellEditable = [](int, int col) { return col != kColonneNom; };
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, &Form49::Grid1_DblClick);
  Session::instance().soilDatabase().setLayerGrid(
      kModule, ModuleLayerGrid{Grid1, {}, [this] { return donnees().Nb_Couches_Pieu; }});
  afficheAides();
}

void Form49::afficheAides() {
  setMouseTracking(true);
  installEventFilter(this);
  for (const AideControle& a : aidesForm49()) {
    QWidget* w = QString(a.control) == "Form49" ? this : findChild<QWidget*>(a.control);
    if (!w) continue;
    w->setMouseTracking(true);
    w->installEventFilter(this);
    // The moves over a grid reach its viewport, those over a tab strip its tab bar.
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      table->viewport()->setMouseTracking(true);
      table->viewport()->installEventFilter(this);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      tabs->tabBar()->setMouseTracking(true);
      tabs->tabBar()->installEventFilter(this);
    }
  }
}

bool Form49::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    QObject* cible = watched == Grid1->viewport() ? Grid1 : watched == SSTab1->tabBar() ? SSTab1 : watched;
    // A move a child let through reaches the window too: the window's own hint is for its
    // bare surface only.
    const bool surface =
        cible == this && !childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    for (const AideControle& a : aidesForm49()) {
      const bool estFenetre = QString(a.control) == "Form49";
      if (estFenetre ? !surface : cible == this || cible->objectName() != a.control) continue;
      Session& session = Session::instance();
      session.Aide_Barre_Etat(a.entry != 0 ? session.TabTXT(a.entry) : QString::fromUtf8(a.texte));
      break;
    }
  }
  return ModuleWindow::eventFilter(watched, event);
}

void Form49::Form_Load() {
  Session& session = Session::instance();
  Command27->setEnabled(false);
  Option1->setChecked(true);
  Option10->setChecked(true);
  Option16->setChecked(true);
  {
    const QSignalBlocker b1(Combo1), b2(Combo2);
    for (int k = 0; k < 3; ++k) Combo1->addItem(session.TabTXT(kTexteProfils + k));
    for (int k = 0; k < 2; ++k) Combo2->addItem(session.TabTXT(kTexteSols + k));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
  }
  Text9->setText(kUnCentieme);
  Text10->setText(kUnCentieme);
  // The step count is left as the data hold it: a pile without a layer yet may carry one
  // validated or read from a file, and a module started afresh already holds 100.
  Frame4->hide();
  Command13->hide();
  {
    // The strip opens on case 1, the case a criterion typed first belongs to; its slot is shown
    // by affecte.
    const QSignalBlocker b(SSTab2);
    SSTab2->setCurrentIndex(kOngletPremierCas);
  }
  casAffiche_ = kOngletPremierCas;
  // affecte is run by the display routine; the captions do not depend on it.
  applyCaptions(this, reglagesForm49(), [&session](int entry) { return session.TabTXT(entry); });
}

void Form49::affecte() {
  const DonneesWindaxel& d = donnees();
  Session& session = Session::instance();
  GridAdapter g(Grid1);
  Grid1->setRowHeight(0, twips::px(kHauteurEntete));
  Text5->setText(q(d.Titre_Pieu));
  if (d.Forme_Pieu == 0) {
    Option1->setChecked(true);
    Text1->setText(q(CStr(d.Diametre_Pieu)));
    Text2->clear();
    Text3->clear();
  } else {
    Option2->setChecked(true);
    Text1->clear();
    Text2->setText(q(CStr(d.Perimetre_Pieu)));
    Text3->setText(q(CStr(d.Section_Pieu)));
  }
  (d.Type_Pieu == 0 ? Option6 : Option7)->setChecked(true);
  (d.Pieu_Refoulant == 1 ? Option8 : Option9)->setChecked(true);
  Text4->setText(q(CStr(d.Cote_Tete)));

  // A template that cannot be read leaves its headings empty, said once; the rest of the
  // window fills.
  const translation::Headings entetes = gridHeadings(this, "wdx", 1, kColonnesGrille);
  for (int c = 0; c < kColonnesGrille; ++c)
    g.setTextMatrix(0, c, c < static_cast<int>(entetes.headings.size()) ? q(entetes.headings[static_cast<size_t>(c)])
                                                                          : QString());
  for (int r = 1; r < kLignesGrille; ++r) g.setTextMatrix(r, 0, q(Str(r)));
  for (int c = 0; c < kColonnesGrille; ++c) g.setColWidth(c, kLargeurs[c]);

  const soildb::BaseSols& base = session.projet.Base;
  const int n = std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu);
  for (int r = 1; r <= n; ++r) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(r - 1)];
    const int k = std::clamp(c.Ref_Sol, 0, soildb::kMaxSols);
    g.setTextMatrix(r, kColonneNom, q(soildb::nomAffiche(base, k)));
    g.setTextMatrix(r, 2, q(c.Z));
    g.setTextMatrix(r, kColonnePl, q(c.Pl));
    g.setTextMatrix(r, kColonneQs, q(c.Qs));
    g.setTextMatrix(r, kColonneKp, q(c.Kp));
  }
  GridAdapterTexts texts(g);
  for (int r = 1; r < g.Rows(); ++r)
    soildb::porteLien(texts, r, r <= n ? std::clamp(d.Couches[static_cast<size_t>(r - 1)].Ref_Sol, 0, soildb::kMaxSols) : -1);
  Check2->setChecked(d.Discretisation == 1);

  const int profil = d.Profile_Choisi, sol = d.Sol_Profile;
  const double rhoP = d.Rho_p, rhoS = d.Rho_s;
  const bool correction = d.Correction_Profile == 1;
  if (Check1->isChecked() != correction) {
    Check1->setChecked(correction);
    Check1_Click();
  }
  if (!correction) {
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
  } else {
    // An index no list entry has (a damaged file) selects the first entry.
    Combo1->setCurrentIndex(profil >= 0 && profil < Combo1->count() ? profil : 0);
    Combo2->setCurrentIndex(sol >= 0 && sol < Combo2->count() ? sol : 0);
    // The stored coefficients after the lists: a selection recomputes the table's, which would
    // replace a coefficient the user typed.
    Text9->setText(q(CStr(rhoP)));
    Text10->setText(q(CStr(rhoS)));
  }
  (d.Code_Calcul == 0 ? Option14 : Option15)->setChecked(true);
  // The criterion controls show the case of the tab shown, never the working criterion of
  // another case, which the first change of tab would store into this one.
  cas_ = d.Cas_Pieu;
  casAffiche_ = SSTab2->currentIndex();
  montreCas(casAffiche_);
  Text11->setText(q(Str(d.Nb_Pas)));
  enPhase_ = contenuControles(controlesCas());
}

void Form49::nettoyer() {
  GridAdapter g(Grid1);
  for (int c = 1; c < g.Cols(); ++c)
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, c, QString());
}

void Form49::selectFirstTab() { SSTab1->setCurrentIndex(0); }

// --- option handlers

void Form49::Option1_Click() {
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1, Label2}) w->show();
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Text2, Text3, Label5, Label6}) w->hide();
}

void Form49::Option2_Click() {
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1, Label2}) w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Text2, Text3, Label5, Label6}) w->show();
}

QLineEdit* Form49::texteCritere(int kind) const {
  switch (kind) {
    case 0: return Text6;
    case 1: return Text7;
    default: return Text8;
  }
}

std::optional<int> Form49::critereAffiche() const {
  if (Option3->isChecked()) return 0;
  if (Option4->isChecked()) return 1;
  if (Option5->isChecked()) return 2;
  return std::nullopt;
}

void Form49::critereChoisi(int kind) {
  for (int k = 0; k < 3; ++k) texteCritere(k)->setVisible(k == kind);
  cadresCombinaison();
}

int Form49::codeAffiche() const {
  // The design code chosen waits for Valider: until then the window's options say it.
  if (Option14->isChecked()) return 0;
  if (Option15->isChecked()) return 1;
  return donnees().Code_Calcul;
}

void Form49::cadresCombinaison() {
  const std::optional<int> kind = critereAffiche();
  const bool avecCombinaison = kind && *kind != 2;
  const bool fascicule = codeAffiche() == 0;
  Frame8->setVisible(avecCombinaison && fascicule);
  Frame11->setVisible(avecCombinaison && !fascicule);
}

void Form49::Check1_Click() {
  if (Frame4->isHidden()) {
    Frame4->show();
    Command13->show();
    Reduct_Click();
  } else {
    Frame4->hide();
    Command13->hide();
    Text9->setText(kUnCentieme);
    Text10->setText(kUnCentieme);
  }
}

void Form49::Reduct_Click() {
  if (const auto c = Reduct(Combo1->currentIndex(), Combo2->currentIndex())) {
    Text9->setText(q(c->rhoP));
    Text10->setText(q(c->rhoS));
  }
}

// --- case strip

void Form49::rangeCas(CasWindaxel& cas, int p, int codeCalcul) const {
  if (p < 0 || p >= kNbCasPieu) return;
  CasPieu& c = cas[static_cast<size_t>(p)];
  // A case stays as it is while its controls are as its tab showed them: a tab only visited
  // changes nothing, under either design code.
  if (p == casAffiche_ && etatCas() == casMontre_) return;
  const std::optional<int> kind = critereAffiche();
  c.Critere = kind ? std::to_string(*kind) : std::string();
  // No option of the design code checked: the combination checked under the other code (the
  // code changed on this tab), else the one the case holds, which it keeps.
  std::optional<int> m = combinaisonAffichee(kind, codeCalcul);
  if (!m) m = combinaisonAffichee(kind, 1 - codeCalcul);
  if (m) c.Combinaison = std::to_string(*m);
  if (kind) c.Valeur = s(texteCritere(*kind)->text());
}

CasWindaxel Form49::casFenetre() const {
  CasWindaxel cas = cas_;
  rangeCas(cas, casAffiche_, codeAffiche());
  return cas;
}

std::optional<int> Form49::combinaisonAffichee(std::optional<int> kind, int codeCalcul) const {
  if (kind == 2) return 0;
  std::optional<int> m;
  if (codeCalcul == 0) {
    const std::array<QRadioButton*, 4> f = {Option10, Option11, Option12, Option13};
    for (size_t i = 0; i < f.size(); ++i)
      if (f[i]->isChecked()) m = static_cast<int>(i) + 1;
  } else if (Option16->isChecked()) {
    m = 5;
  } else if (Option17->isChecked()) {
    m = 6;
  }
  return m;
}

void Form49::montreCas(int t) {
  if (t < 0 || t >= kNbCasPieu) return;
  const CasPieu& c = cas_[static_cast<size_t>(t)];
  const int kind = critereDuCas(c);
  const std::array<QRadioButton*, 3> options = {Option3, Option4, Option5};
  options[static_cast<size_t>(std::max(kind, 0))]->setChecked(true);
  for (int k = 0; k < 3; ++k) texteCritere(k)->setText(k == kind ? q(c.Valeur) : QString());
  // Each design code's options show the case's combination when it is one of theirs, none
  // when it is not, and for a case never stored the first of the code in force only (the
  // other code's first would be stored if the code changed on this tab): never the case
  // shown before.
  const std::array<std::vector<QRadioButton*>, 2> codes = {std::vector<QRadioButton*>{Option10, Option11, Option12, Option13},
                                                          std::vector<QRadioButton*>{Option16, Option17}};
  const int enVigueur = codeAffiche();
  int premiere = 1;
  for (size_t code = 0; code < codes.size(); ++code) {
    const std::vector<QRadioButton*>& options = codes[code];
    for (size_t i = 0; i < options.size(); ++i) {
      const bool montree = kind < 0 ? i == 0 && static_cast<int>(code) == enVigueur
                                    : c.Combinaison == std::to_string(premiere + static_cast<int>(i));
      // Options of one frame exclude each other: one is unchecked alone only apart.
      options[i]->setAutoExclusive(false);
      options[i]->setChecked(montree);
      options[i]->setAutoExclusive(true);
    }
    premiere += static_cast<int>(options.size());
  }
  casAffiche_ = t;
  casMontre_ = etatCas();
}

std::string Form49::etatCas() const {
  std::string e;
  for (const QWidget* w : controlesCas()) {
    if (const auto* t = qobject_cast<const QLineEdit*>(w))
      e += t->text().toStdString();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
      e += b->isChecked() ? '1' : '0';
    e += '\n';
  }
  return e;
}

void Form49::SSTab2_Click(int t) {
  // A case goes into its slot as its tab is left: one whose criterion the checks refuse keeps
  // its tab, never stored as its leading digits.
  if (const std::optional<MessageSaisie> m = critereRefuse()) {
    {
      const QSignalBlocker b(SSTab2);
      SSTab2->setCurrentIndex(casAffiche_);
    }
    showEntryMessages(this, {*m});
    if (const std::optional<int> kind = critereAffiche()) {
      texteCritere(*kind)->setFocus();
      texteCritere(*kind)->selectAll();
    }
    return;
  }
  // The case left stays the window's until Valider.
  cas_ = casFenetre();
  montreCas(t);
}

// --- layer grid

void Form49::Grid1_DblClick(int row, int col) {
  Session& session = Session::instance();
  session.Tableau_Actif = 1;
  session.Grille_Courante = Grid1;
  if (row < 1) return;
  if (col == kColonneNom)
    ouvreChoixCouche(kModule, Grid1, row, col);
  else if (col == kColonneKp)
    ouvreAssistantKp(row);
  else if (col == kColonneQs)
    ouvreAssistantQs(row);
  if (GridProtocol* p = GridProtocol::of(Grid1)) p->saisie().Texte_Avant_Edition = s(GridAdapter(Grid1).Text());
}

std::optional<bool> Form49::refoulant() const {
  if (Option8->isChecked()) return true;
  if (Option9->isChecked()) return false;
  return std::nullopt;
}

void Form49::ouvreAssistantKp(int row) { Form50::load(Grid1, row, kColonneKp, refoulant()); }

void Form49::ouvreAssistantQs(int row) {
  Session& session = Session::instance();
  GridAdapter g(Grid1);
  g.setCol(kColonnePl);
  if (session.soilDatabase().assistantQs)
    session.soilDatabase().assistantQs(kModule, Grid1, row, kColonneQs, kColonnePl,
                                      g.TextMatrix(row, kColonnePl).trimmed());
}

// --- buttons

void Form49::navigue(int onglet) { SSTab1->setCurrentIndex(onglet); }

int Form49::valideEtActualise() {
  const int code = Valider();
  actualise_3D(false);
  return code;
}

void Form49::annule() {
  remplitCommeStocke(this, [this] {
    nettoyer();
    affecte();
  });
}

void Form49::Command27_Click() {
  if (resultatsDuCalcul()) results::afficheResultats(kModule, this);
}

}  // namespace gelva::windaxel

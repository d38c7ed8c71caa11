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
#include "calc/windaxel/correction_profil.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49_textes.h"
#include "calc/windaxel/ui/form50.h"
#include "modules/ui/form53.h"
#include "modules/ui/form19.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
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
constexpr int kLargeurs[Form49::kColonnesGrille] = {350, 2500, 600, 600, 600, 600};
constexpr int kLargeurFenetre = 6570, kHauteurFenetre = 5790;
constexpr const char* kUnCentieme = "1.00";

// The help figures and their window sizes.
struct Aide {
  const char* image;
  int largeur, hauteur;  // twips
};
constexpr Aide kAidePieu = {"prive/WindAxel.svg", 6000, 7710};
constexpr Aide kAideQmaxQmin = {"prive/Tableau18.svg", 7950, 5790};

void aide(const Aide& a) {
  Form19::affiche(a.image, twips::size(a.largeur, a.hauteur));
}

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

constexpr int kNbOnglets = 4;

}  // namespace

Form49::Form49() : ModuleWindow(ModuleId::Windaxel) {
  construit();
  // What the pile's shape and the stopping criterion show or hide keeps its room.
  keepRoomWhenHidden({Label1, Text1, Label2, Label3, Text2, Label5, Label4, Text3, Label6, Text6, Text7, Text8, Frame8,
                      Frame11});
  connecte();
  Form_Load();
  watchDataEdits({Command27});
}

Form49::~Form49() {
  Session& session = Session::instance();
  session.soilDatabase().removeLayerGrid(kModule);
}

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

void Form49::construit() {
  SSTab1 = nomme(new WrappingTabs(this), "SSTab1");
  auto* racine = new QVBoxLayout(this);
  racine->addWidget(SSTab1);

  // Tab 0: general parameters.
  auto* page0 = new QWidget;
  auto* l0 = new QVBoxLayout(page0);
  Frame2 = cadre("Frame2", "Titre");
  Text5 = boite("Text5");
  (new QVBoxLayout(Frame2))->addWidget(Text5);
  l0->addWidget(Frame2);
  Frame1 = cadre("Frame1", "Géométrie du pieu");
  auto* g1 = new QGridLayout(Frame1);
  Frame3 = cadre("Frame3", "Forme du pieu");
  Option1 = option("Option1", "Circulaire");
  Option2 = option("Option2", "Quelconque");
  auto* l3 = new QVBoxLayout(Frame3);
  l3->addWidget(Option1);
  l3->addWidget(Option2);
  Frame6 = cadre("Frame6", "Type");
  Option6 = option("Option6", "Pieu");
  Option7 = option("Option7", "Micropieu");
  auto* l6 = new QVBoxLayout(Frame6);
  l6->addWidget(Option6);
  l6->addWidget(Option7);
  Frame7 = cadre("Frame7", "Pieu refoulant");
  Option8 = option("Option8", "Oui");
  Option9 = option("Option9", "Non");
  auto* l7 = new QVBoxLayout(Frame7);
  l7->addWidget(Option8);
  l7->addWidget(Option9);
  g1->addWidget(Frame3, 0, 0);
  g1->addWidget(Frame6, 0, 1);
  g1->addWidget(Frame7, 0, 2);
  auto* geometrie = new QGridLayout;
  Label1 = libelle("Label1", "Diamètre du pieu :");
  Text1 = boite("Text1");
  Label2 = libelle("Label2", "m");
  Label3 = libelle("Label3", "Périmètre du pieu :");
  Text2 = boite("Text2");
  Label5 = libelle("Label5", "m");
  Label4 = libelle("Label4", "Section du pieu :");
  Text3 = boite("Text3");
  Label6 = libelle("Label6", "m²");
  Label7 = libelle("Label7", "Cote de référence de la tête du pieu :");
  Text4 = boite("Text4");
  const std::array<std::array<QWidget*, 3>, 4> lignes = {{{Label1, Text1, Label2},
                                                          {Label3, Text2, Label5},
                                                          {Label4, Text3, Label6},
                                                          {Label7, Text4, nullptr}}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      if (QWidget* w = lignes[static_cast<size_t>(r)][static_cast<size_t>(c)]) geometrie->addWidget(w, r, c);
  g1->addLayout(geometrie, 1, 0, 1, 3);
  l0->addWidget(Frame1);
  piedOnglet(l0, 0);
  SSTab1->addTab(page0, QString::fromUtf8("&Paramètres généraux"));

  // Tab 1: the layers.
  auto* page1 = new QWidget;
  auto* l1 = new QVBoxLayout(page1);
  Grid1 = nomme(new QTableWidget, "Grid1");
  l1->addWidget(Grid1);
  Command2 = bouton("Command2", "Assistant pour kp");
  Command3 = bouton("Command3", "Assistant pour qs");
  Command22 = bouton("Command22", "Importer données pressiométriques");
  auto* assistants = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command3, Command22}) assistants->addWidget(b);
  l1->addLayout(assistants);
  Check2 = nomme(new QCheckBox(QString::fromUtf8("Discrétisation")), "Check2");
  Label50 = libelle("Label50", "Nota : le schéma ci-dessus est le même avec ou sans discrétisation");
  Label50->setStyleSheet("color: red");
  l1->addWidget(Check2);
  l1->addWidget(Label50);
  piedOnglet(l1, 1);
  SSTab1->addTab(page1, QString::fromUtf8("Caractéristiques des couches de sol"));

  // Tab 2: profile correction, steps and design code.
  auto* page2 = new QWidget;
  auto* l2 = new QVBoxLayout(page2);
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Correction pour profilé")), "Check1");
  l2->addWidget(Check1);
  Frame4 = cadre("Frame4", "");
  auto* g4 = new QGridLayout(Frame4);
  Label12 = libelle("Label12", "Profilé :");
  Combo1 = nomme(new QComboBox, "Combo1");
  Label13 = libelle("Label13", "Sol :");
  Combo2 = nomme(new QComboBox, "Combo2");
  Text9 = boite("Text9");
  Text10 = boite("Text10");
  g4->addWidget(Label12, 0, 0);
  g4->addWidget(Combo1, 0, 1);
  g4->addWidget(Label13, 1, 0);
  g4->addWidget(Combo2, 1, 1);
  g4->addWidget(libelle("Label8", "ρp"), 2, 0);
  g4->addWidget(Text9, 2, 1);
  g4->addWidget(libelle("Label11", "ρs"), 3, 0);
  g4->addWidget(Text10, 3, 1);
  l2->addWidget(Frame4);
  Command13 = bouton("Command13", "Aide");
  l2->addWidget(Command13);
  Frame9 = cadre("Frame9", "Discrétisation du calcul");
  Label14 = libelle("Label14", "Nombre de pas :");
  Text11 = boite("Text11");
  auto* l9 = new QHBoxLayout(Frame9);
  l9->addWidget(Label14);
  l9->addWidget(Text11);
  l2->addWidget(Frame9);
  Frame10 = cadre("Frame10", "Calcul selon le :");
  Option14 = option("Option14", "Fascicule 62");
  Option15 = option("Option15", "DTU 13.2");
  auto* l10 = new QHBoxLayout(Frame10);
  l10->addWidget(Option14);
  l10->addWidget(Option15);
  l2->addWidget(Frame10);
  Command14 = bouton("Command14", "Aide : Calcul des valeurs de Qmax et Qmin.");
  l2->addWidget(Command14);
  piedOnglet(l2, 2);
  SSTab1->addTab(page2, QString::fromUtf8("Corrections géométriques et discrétisation du calcul"));

  // Tab 3: the cases and the calculation.
  auto* page3 = new QWidget;
  auto* l30 = new QVBoxLayout(page3);
  auto* cas = new QHBoxLayout;
  SSTab2 = nomme(new QTabBar, "SSTab2");
  SSTab2->setShape(QTabBar::RoundedWest);
  for (int t = 0; t < kNbCasPieu; ++t) SSTab2->addTab(QString::number(numeroCas(t)));
  cas->addWidget(SSTab2);
  auto* criteres = new QVBoxLayout;
  Frame5 = cadre("Frame5", "Critère d'arrêt du calcul");
  auto* g5 = new QGridLayout(Frame5);
  Option3 = option("Option3", "Contrainte maximale dans le pieu (kPa) :");
  Option4 = option("Option4", "Charge Qmax (kN) :");
  Option5 = option("Option5", "Longueur du pieu  (m) :");
  Text6 = boite("Text6");
  Text7 = boite("Text7");
  Text8 = boite("Text8");
  g5->addWidget(Option3, 0, 0);
  g5->addWidget(Text6, 0, 1);
  g5->addWidget(Option4, 1, 0);
  g5->addWidget(Text7, 1, 1);
  g5->addWidget(Option5, 2, 0);
  g5->addWidget(Text8, 2, 1);
  criteres->addWidget(Frame5);
  Frame8 = cadre("Frame8", "Appliquer le critère sur :");
  Option10 = option("Option10", "ELU - Comb. fondamentales");
  Option11 = option("Option11", "ELU - Comb. accidentelles");
  Option12 = option("Option12", "ELS - Comb. rares");
  Option13 = option("Option13", "ELS - Comb q. permanentes");
  auto* l8 = new QVBoxLayout(Frame8);
  for (QRadioButton* o : {Option10, Option11, Option12, Option13}) l8->addWidget(o);
  Frame11 = cadre("Frame11", "Appliquer le critère sur :");
  Option16 = option("Option16", "ELU");
  Option17 = option("Option17", "ELS");
  auto* l11 = new QVBoxLayout(Frame11);
  l11->addWidget(Option16);
  l11->addWidget(Option17);
  // The two frames of the combinations, one for each design code, in one place: whichever shows,
  // or neither (a criterion on the length), the options and buttons around them stay where they are.
  auto* combinaisons = new QGridLayout;
  combinaisons->addWidget(Frame8, 0, 0);
  combinaisons->addWidget(Frame11, 0, 0);
  criteres->addLayout(combinaisons);
  Command19 = bouton("Command19", "Calculer");
  Command27 = bouton("Command27", "Afficher les résultats");
  auto* calcul = new QHBoxLayout;
  calcul->addWidget(Command19);
  calcul->addWidget(Command27);
  criteres->addLayout(calcul);
  cas->addLayout(criteres);
  l30->addLayout(cas);
  piedOnglet(l30, 3);
  SSTab1->addTab(page3, QString::fromUtf8("Calcul"));

  numberFields({Text1, Text2, Text3, Text4, Text6, Text7, Text8, Text9, Text10, Text11});
  resize(twips::size(kLargeurFenetre, kHauteurFenetre));
}

namespace {

struct BoutonPied {
  QPushButton* Form49::*membre;
  const char* nom;
};

// The foot of each tab: Valider, Annuler, Précédent, Suivant.
const std::array<std::array<BoutonPied, 4>, kNbOnglets> kPieds = {{
    {{{&Form49::Command1, "Command1"}, {&Form49::Command24, "Command24"}, {&Form49::Command18, "Command18"},
      {&Form49::Command4, "Command4"}}},
    {{{&Form49::Command7, "Command7"}, {&Form49::Command5, "Command5"}, {&Form49::Command6, "Command6"},
      {&Form49::Command8, "Command8"}}},
    {{{&Form49::Command11, "Command11"}, {&Form49::Command9, "Command9"}, {&Form49::Command10, "Command10"},
      {&Form49::Command12, "Command12"}}},
    {{{&Form49::Command16, "Command16"}, {&Form49::Command20, "Command20"}, {&Form49::Command17, "Command17"},
      {&Form49::Command15, "Command15"}}},
}};

}  // namespace

void Form49::piedOnglet(QBoxLayout* pied, int onglet) {
  static constexpr const char* kLegendes[] = {"Valider", "Annuler", "Précédent", "Suivant"};
  auto* ligne = new QHBoxLayout;
  for (size_t i = 0; i < 4; ++i) {
    const BoutonPied& b = kPieds[static_cast<size_t>(onglet)][i];
    this->*b.membre = bouton(b.nom, QString::fromUtf8(kLegendes[i]));
    ligne->addWidget(this->*b.membre);
  }
  pied->addLayout(ligne);
}

void Form49::connectePieds() {
  for (int t = 0; t < kNbOnglets; ++t) {
    const auto& b = kPieds[static_cast<size_t>(t)];
    connect(this->*b[0].membre, &QPushButton::clicked, this, &Form49::valideEtActualise);
    connect(this->*b[1].membre, &QPushButton::clicked, this, &Form49::annule);
    // Précédent and Suivant go round the four tabs.
    connect(this->*b[2].membre, &QPushButton::clicked, this, [this, t] { navigue((t + kNbOnglets - 1) % kNbOnglets); });
    connect(this->*b[3].membre, &QPushButton::clicked, this, [this, t] { navigue((t + 1) % kNbOnglets); });
  }
}

void Form49::connecte() {
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
  connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) critereChoisi(0); });
  connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) critereChoisi(1); });
  connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) critereChoisi(2); });
  connect(Option14, &QRadioButton::toggled, this, [this](bool on) { if (on) codeChoisi(0); });
  connect(Option15, &QRadioButton::toggled, this, [this](bool on) { if (on) codeChoisi(1); });
  connect(Check1, &QCheckBox::clicked, this, &Form49::Check1_Click);
  connect(Combo1, &QComboBox::currentIndexChanged, this, &Form49::Reduct_Click);
  connect(Combo2, &QComboBox::currentIndexChanged, this, &Form49::Reduct_Click);
  connect(SSTab2, &QTabBar::currentChanged, this, &Form49::SSTab2_Click);

  connectePieds();
  connect(Command2, &QPushButton::clicked, this, [this] { ouvreAssistantKp(GridAdapter(Grid1).Row()); });
  connect(Command3, &QPushButton::clicked, this, [this] { ouvreAssistantQs(GridAdapter(Grid1).Row()); });
  connect(Command22, &QPushButton::clicked, this, [this] { Form53::load(kModule, Grid1); });
  connect(Command13, &QPushButton::clicked, this, [] { aide(kAidePieu); });
  connect(Command14, &QPushButton::clicked, this, [] { aide(kAideQmaxQmin); });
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
  DonneesWindaxel& d = donnees();
  if (d.Nb_Couches_Pieu == 0) d.Nb_Pas = 100;
  Frame4->hide();
  Command13->hide();
  {
    // The strip opens on tab 8; its slot is shown by affecte.
    const QSignalBlocker b(SSTab2);
    SSTab2->setCurrentIndex(8);
  }
  casAffiche_ = 8;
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
    const std::string& nom = base.Noms_Sols[static_cast<size_t>(k)];
    g.setTextMatrix(r, kColonneNom, q(Trim(nom).empty() ? base.Noms_Sols[0] : nom));
    g.setTextMatrix(r, 2, q(c.Z));
    g.setTextMatrix(r, kColonnePl, q(c.Pl));
    g.setTextMatrix(r, kColonneQs, q(c.Qs));
    g.setTextMatrix(r, kColonneKp, q(c.Kp));
  }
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
    Text9->setText(q(CStr(rhoP)));
    Text10->setText(q(CStr(rhoS)));
    // An index no list entry has (a damaged file) selects the first entry.
    Combo1->setCurrentIndex(profil >= 0 && profil < Combo1->count() ? profil : 0);
    Combo2->setCurrentIndex(sol >= 0 && sol < Combo2->count() ? sol : 0);
  }
  (d.Code_Calcul == 0 ? Option14 : Option15)->setChecked(true);
  // The criterion controls show the case of the tab shown, never the working criterion of
  // another case, which the first change of tab would store into this one.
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

void Form49::storeOnScreen() { rangeCas(SSTab2->currentIndex()); }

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

void Form49::codeChoisi(int code) {
  // The design code reaches the module data at once, without Valider.
  donnees().Code_Calcul = code;
  cadresCombinaison();
}

void Form49::cadresCombinaison() {
  const std::optional<int> kind = critereAffiche();
  const bool avecCombinaison = kind && *kind != 2;
  const bool fascicule = donnees().Code_Calcul == 0;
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

void Form49::rangeCas(int p) { rangeCas(donnees(), p); }

void Form49::rangeCas(DonneesWindaxel& d, int p) const {
  if (p < 0 || p >= kNbCasPieu) return;
  CasPieu& c = d.Cas_Pieu[static_cast<size_t>(p)];
  const std::optional<int> kind = critereAffiche();
  c.Critere = kind ? std::to_string(*kind) : std::string();
  const std::optional<int> m = combinaisonAffichee(kind, d.Code_Calcul);
  c.Combinaison = m ? std::to_string(*m) : std::string();
  if (kind) c.Valeur = s(texteCritere(*kind)->text());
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
  const CasPieu& c = donnees().Cas_Pieu[static_cast<size_t>(t)];
  const int kind = c.Critere == "0" ? 0 : c.Critere == "1" ? 1 : c.Critere == "2" ? 2 : -1;
  const std::array<QRadioButton*, 3> options = {Option3, Option4, Option5};
  options[static_cast<size_t>(std::max(kind, 0))]->setChecked(true);
  for (int k = 0; k < 3; ++k) texteCritere(k)->setText(k == kind ? q(c.Valeur) : QString());
  const std::array<QRadioButton*, 6> combinaisons = {Option10, Option11, Option12, Option13, Option16, Option17};
  for (size_t i = 0; i < combinaisons.size(); ++i)
    if (c.Combinaison == std::to_string(i + 1)) combinaisons[i]->setChecked(true);
  casAffiche_ = t;
}

void Form49::SSTab2_Click(int t) {
  rangeCas(casAffiche_);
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

void Form49::ouvreAssistantKp(int row) {
  Session& session = Session::instance();
  session.Fenetre_Appelante = kModule;
  session.Colonne_Appelante = kColonneKp;
  session.Ligne_Appelante = row;
  const std::optional<bool> refoulant =
      Option8->isChecked() ? std::optional<bool>(true) : Option9->isChecked() ? std::optional<bool>(false) : std::nullopt;
  Form50::load(Grid1, row, kColonneKp, refoulant);
}

void Form49::ouvreAssistantQs(int row) {
  Session& session = Session::instance();
  session.Fenetre_Appelante = kModule;
  session.Colonne_Appelante = kColonneQs;
  session.Ligne_Appelante = row;
  GridAdapter g(Grid1);
  g.setCol(kColonnePl);
  if (session.soilDatabase().assistantQs)
    session.soilDatabase().assistantQs(kModule, Grid1, row, kColonneQs, g.TextMatrix(row, kColonnePl).trimmed());
}

// --- buttons

void Form49::navigue(int onglet) { SSTab1->setCurrentIndex(onglet); }

void Form49::valideEtActualise() {
  Valider();
  actualise_3D(false);
}

void Form49::annule() {
  nettoyer();
  affecte();
}

void Form49::Command27_Click() { results::afficheResultats(kModule, this); }

}  // namespace gelva::windaxel

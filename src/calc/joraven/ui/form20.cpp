/*
 * Builds and runs the JORAVEN window over the current pile's data. Stored values reach the
 * controls through an EcranJoraven and the grid bundle: the present screen is read, the data are
 * laid over it, and the result is shown. Option and box handlers keep headings, column widths and
 * visible tabs in step with the choices. Validation, cancelling and changes of the foot condition
 * also redraw the 3D view. The two file lists must change together, the second being one fixed
 * entry longer than the first.
 */
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form20_calcul.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "base/ui/utf8_text.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/form20_textes.h"
#include "calc/joraven/ui/form8.h"
#include "calc/joraven/messages_joraven.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_commands.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/picture_button.h"
#include "modules/ui/pile_frame.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/tab_rows.h"
#include "widgets/ui/tab_buttons.h"
#include "widgets/ui/tab_pages.h"
#include "widgets/ui/stored_rows.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using joraven::DonneesJoraven;

namespace {

constexpr int kModule = 4;
constexpr int kLargeur = 7215, kHauteur = 5655;
constexpr int kHauteurEntetes = 425;
constexpr int kOngletsParRangee = 3;
// One row more than the couples, for the headings in row 0.
constexpr int kLignesCouples = joraven::kMaxCouples + 1;

// The four buttons at the foot of each tab; the first tab has only its "Suivant".
constexpr std::array<TabFootButtons, joraven::kNbOnglets> kBoutons{{
    {nullptr, nullptr, nullptr, "Command1"},
    {"Command5", "Command3", "Command4", "Command6"},
    {"Command10", "Command7", "Command9", "Command11"},
    {"Command17", "Command22", "Command18", "Command2"},
    {"Command25", "Command27", "Command26", "Command24"},
    {"Command14", "Command12", "Command13", "Command15"},
}};

// The option of each couple type ((T,M), (T,w), (M,y), (y,w)) in each loading's frame.
constexpr std::array<std::array<int, 5>, joraven::kNbChargements + 1> kOptionsCouples{{
    {0, 0, 0, 0, 0}, {0, 1, 2, 8, 9}, {0, 13, 12, 11, 10}, {0, 14, 15, 16, 17}, {0, 21, 20, 19, 18},
}};
// The position is the condition's value and the content the number of its button: condition 2 is
// Option[5].
constexpr std::array<int, 3> kOptionsPied{3, 4, 5};        // "Libre", "Articulé", "Encastré"
// The button numbers run against the mode values: mode 0 is Option[7] and mode 1 is Option[6].
constexpr std::array<int, 2> kOptionsModeK{7, 6};          // "Donné.", "Calculé ..."
constexpr std::array<const char*, 5> kLegendesCouples{"", "(T,M)", "(T,w)", "(M,y)", "(y,w)"};
constexpr std::array<const char*, 5> kCadresChargements{"", "Frame8", "Frame9", "Frame10", "Frame11"};

std::string texte(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

Form20::Form20() : ModuleWindow(ModuleId::Joraven) {
  // The order matters: the controls must exist before they are connected, and the connections
  // before Form_Load, whose default options write the loading headings through their signals.
  // Edits are watched only after this first filling.
  construit();
  connecte();
  Form_Load();
  // The calculation's own buttons aside, every control here is data the results depend on.
  watchDataEdits({Command8, Command21}, {List2});
  suitLignesStockees(this);
}

Form20::~Form20() = default;

// Gives null when the module's registered window is not a Form20, so callers must test the result.
Form20* Form20::loaded() { return qobject_cast<Form20*>(Session::instance().moduleWindows().window(kModule)); }

// The condition ticked in an open window wins over the stored one, so the view can follow a choice
// not yet validated. With 0 stored and "Encastré" ticked it gives 2; with no window or no button
// on it gives the stored value.
int Form20::conditionScene(const DonneesJoraven& d) {
  const Form20* f = loaded();
  const int montree = f ? f->ecran().conditionPied : -1;
  return montree >= 0 ? montree : d.Condition_Pied_Joraven;
}

// Looked up in the session at each call rather than kept. The reference is to the project's own
// data, so writing through it changes the project even from a const method.
DonneesJoraven& Form20::donnees() const {
  return Session::instance().projet.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven)->donnees();
}

// Numbered as in GrillesJoraven, 1 to 5; 0 gives null and nothing checks a number outside the
// array.
QTableWidget* Form20::grille(int n) const {
  const std::array<QTableWidget*, 6> grilles{nullptr, Grid1, Grid2, Grid3, Grid4, Grid5};
  return grilles[static_cast<size_t>(n)];
}

void Form20::construit() {
  setWindowTitle(QString::fromUtf8("JORAVEN - Coefficients de raideur en tête / efforts / déplacements"));
  // The pile strip down the left side, the data tabs to its right.
  QVBoxLayout* droite = layOutPileWindow(this, "Frame12", Frame12, Command46, SSTab2);
  SSTab1 = nomme(new QTabWidget, "SSTab1");
  const char* titres[] = {"Caractéristiques du pieu", "Caractéristiques des couches de sol", "Chargement via QUENDRA",
                          "Chargements 1 et 2",       "Chargements 3 et 4",                   "Calculs et Résultats"};
  static_assert(std::size(titres) == joraven::kNbOnglets);
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);
  // Index 0 stays unused so that the index is the number in the button's name. The tables of
  // option numbers above rely on this.
  for (int k = 1; k < static_cast<int>(Option.size()); ++k)
    Option[static_cast<size_t>(k)] = option(("Option" + std::to_string(k)).c_str(), QString());

  // Tab 0: title, the pile, its foot.
  auto* frame7 = cadre("Frame7", "Titre");
  Text9 = boite("Text9");
  (new QVBoxLayout(frame7))->addWidget(Text9);
  auto* frame1 = cadre("Frame1", "Caractéristiques du pieu");
  auto* g1 = new QGridLayout(frame1);
  Text10 = boite("Text10");
  Text1 = boite("Text1");
  Text2 = boite("Text2");
  Combo1 = nomme(new QComboBox, "Combo1");
  g1->addWidget(libelle("Label14", "Cote de référence :"), 0, 0);
  g1->addWidget(Text10, 0, 1);
  g1->addWidget(libelle("Label1", "Diamètre du pieu :"), 1, 0);
  g1->addWidget(Text1, 1, 1);
  g1->addWidget(libelle("Label2", "(m)"), 1, 2);
  g1->addWidget(libelle("Label3", "Inclinaison par rapport à la verticale :"), 2, 0);
  g1->addWidget(Text2, 2, 1);
  g1->addWidget(libelle("Label4", "(°)"), 2, 2);
  g1->addWidget(libelle("Label5", "Famille :"), 3, 0);
  g1->addWidget(Combo1, 3, 1);
  auto* frame3 = cadre("Frame3", "Condition en pied");
  auto* l3 = new QHBoxLayout(frame3);
  const char* pieds[] = {"Libre", "Articulé", "Encastré"};
  // Placing a button in a frame's layout makes the frame its parent, and Qt's radio buttons
  // exclude each other only under one parent. The foot, K mode and loading choices stay
  // independent because each has its own frame.
  for (size_t i = 0; i < kOptionsPied.size(); ++i) {
    QRadioButton* o = Option[static_cast<size_t>(kOptionsPied[i])];
    o->setText(QString::fromUtf8(pieds[i]));
    l3->addWidget(o);
  }
  corps[0]->addWidget(frame7);
  corps[0]->addWidget(frame1);
  corps[0]->addWidget(frame3);
  corps[0]->addStretch();

  // Tab 1: the layers, the K mode and the load options.
  Grid1 = makeLayerGrid("Grid1", joraven::kMaxCouches + 1, joraven::kColonnesGrid1, joraven::kNom);
  corps[1]->addWidget(Grid1, 1);
  auto* frame5 = cadre("Frame5", "Coefficient de Réaction K");
  auto* l5 = new QVBoxLayout(frame5);
  Option[7]->setText(QString::fromUtf8("Donné."));
  Option[6]->setText(QString::fromUtf8("Calculé à partir des données pressiométriques."));
  l5->addWidget(Option[7]);
  l5->addWidget(Option[6]);
  auto* frame6 = cadre("Frame6", "Chargements");
  auto* l6 = new QVBoxLayout(frame6);
  Check2 = nomme(new QCheckBox(QString::fromUtf8("Fichiers QUENDRA")), "Check2");
  Check3 = nomme(new QCheckBox(QString::fromUtf8("Couples (T,M) - (T,w) - (M,y) - (y,w)")), "Check3");
  l6->addWidget(Check2);
  l6->addWidget(Check3);
  auto* options1 = new QHBoxLayout;
  options1->addWidget(frame5, 1);
  options1->addWidget(frame6, 1);
  corps[1]->addLayout(options1);

  // Tab 2: the pile-group load files.
  auto* frame4 = cadre("Frame4", "Couples de valeurs lus dans un fichier QUENDRA");
  auto* l4 = new QHBoxLayout(frame4);
  List1 = nomme(new QListWidget, "List1");
  l4->addWidget(List1, 1);
  auto* boutons4 = new QVBoxLayout;
  Command23 = bouton("Command23", "Ajouter un fichier Quendra");
  Command16 = bouton("Command16", "Effacer");
  Command29 = bouton("Command29", "Effacer tout");
  for (QPushButton* b : {Command23, Command16, Command29}) boutons4->addWidget(b);
  boutons4->addStretch();
  l4->addLayout(boutons4);
  corps[2]->addWidget(frame4, 1);

  // Tabs 3 and 4: two loadings each, their couple type over their grid.
  for (int k = 1; k <= joraven::kNbChargements; ++k) {
    const size_t i = static_cast<size_t>(k);
    auto* cadreK = cadre(kCadresChargements[i], QString::fromUtf8("Chargement %1 ").arg(k));
    auto* lk = new QVBoxLayout(cadreK);
    auto* types = new QGridLayout;
    for (int t = joraven::kTM; t <= joraven::kyw; ++t) {
      QRadioButton* o = Option[static_cast<size_t>(kOptionsCouples[i][static_cast<size_t>(t)])];
      o->setText(QString::fromUtf8(kLegendesCouples[static_cast<size_t>(t)]));
      // Types fill a two by two square, row by row: type 3 gives row 2 / 2 = 1 and column 2 % 2 =
      // 0.
      types->addWidget(o, (t - 1) / 2, (t - 1) % 2);
    }
    lk->addLayout(types);
    // Loading k lives in grid k + 1, since grid 1 holds the layers.
    QTableWidget* g = makeDataGrid(("Grid" + std::to_string(k + 1)).c_str(), kLignesCouples, 3);
    lk->addWidget(g, 1);
    (k == 1 ? Grid2 : k == 2 ? Grid3 : k == 3 ? Grid4 : Grid5) = g;
    // Loadings 1 and 3 each open a row on their tab, and 2 and 4 join the row already there.
    if (k % 2 == 1) corps[k == 1 ? 3 : 4]->addLayout(new QHBoxLayout, 1);
    // Item 0 is the row only because it is the first thing laid on these two pages. Anything added
    // to them earlier would make the cast give null.
    auto* rangee = qobject_cast<QHBoxLayout*>(corps[k <= 2 ? 3 : 4]->itemAt(0)->layout());
    rangee->addWidget(cadreK, 1);
  }

  // Tab 5: the calculation and its results.
  auto* haut5 = nomme(new QGroupBox, "Frame2");
  auto* lh5 = new QHBoxLayout(haut5);
  Command19 = bouton("Command19", "Calculer");
  Command8 = bouton("Command8", "Afficher R1 à R6 et T0 M0");
  lh5->addWidget(Command19);
  lh5->addWidget(Command8);
  auto* bas5 = nomme(new QGroupBox, "Frame13");
  auto* lb5 = new QVBoxLayout(bas5);
  List2 = nomme(new QListWidget, "List2");
  auto* label6 = libelle("Label6", "Choisir dans la liste le fichier de chargements dont les résultats seront affichés");
  label6->setWordWrap(true);
  label6->setFrameShape(QFrame::Box);
  Command21 = bouton("Command21", "Afficher les Résultats");
  lb5->addWidget(label6);
  lb5->addWidget(List2, 1);
  lb5->addWidget(Command21);
  corps[5]->addWidget(haut5);
  corps[5]->addWidget(bas5, 1);

  // The foot buttons come after every page has its content, which keeps them below it. The code
  // valideOnglet returns is not used here; only a change of pile looks at it.
  addTabButtons(this, corps, kBoutons,
                {[this](int) { valideOnglet(); }, [this] { annule(); },
                 [this](int t, int sens) { navigue(t, sens); }});

  rangees_ = nomme(new TabRows(SSTab1, kOngletsParRangee), "SSTab1Rangees");
  droite->addWidget(rangees_);
  droite->addWidget(SSTab1, 1);
  numberFields({Text1, Text2, Text10});
  resize(twips::size(kLargeur, kHauteur));
}

void Form20::connecte() {
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
  for (int k = 1; k <= joraven::kNbChargements; ++k)
    for (int t = joraven::kTM; t <= joraven::kyw; ++t)
      connect(Option[static_cast<size_t>(kOptionsCouples[static_cast<size_t>(k)][static_cast<size_t>(t)])],
              &QRadioButton::toggled, this, [this, k, t](bool on) {
                // toggled also fires for the button being switched off; only the one switched on
                // may write the headings.
                if (on) optionCouples(k, t);
              });
  for (int m = 0; m < 2; ++m)
    connect(Option[static_cast<size_t>(kOptionsModeK[static_cast<size_t>(m)])], &QRadioButton::toggled, this,
            [this, m](bool on) {
              if (on) optionModeK(m);
            });
  // The foot condition shows in the 3D view at once; the data take it at Valider.
  for (int c = 0; c < 3; ++c)
    connect(Option[static_cast<size_t>(kOptionsPied[static_cast<size_t>(c)])], &QRadioButton::clicked, this,
            [this] { optionPied(); });

  connect(Command23, &QPushButton::clicked, this, &Form20::Command23_Click);
  connect(Command16, &QPushButton::clicked, this, &Form20::Command16_Click);
  connect(Command29, &QPushButton::clicked, this, &Form20::Command29_Click);
  askBeforeClearing(Command46, [this] { Command46_Click(); });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, &Form20::Grid1_DblClick);
  connect(Command19, &QPushButton::clicked, this, [this] { joraven::Command19_Click(*this); });
  connect(Command21, &QPushButton::clicked, this, [this] { joraven::Command21_Click(*this); });
  connect(Command8, &QPushButton::clicked, this, [this] { joraven::Command8_Click(*this); });

  // Ouverture_En_Cours is raised while Form_Load selects the pile's tab, so that this selection is
  // not taken for a request to change pile.
  watchPileStrip(SSTab2, [this](int k) {
    if (Ouverture_En_Cours == 0) PieuT(k);
  });
  installSurfaceHint(this, joraven::kTexteAideFenetre);
  installStatusHints(this, joraven::aidesForm20());
  // The K mode is read from the buttons as they stand at each call, but the layer count comes from
  // the stored data, so rows typed and not yet stored are not in it.
  Session::instance().soilDatabase().setLayerGrid(
      kModule, {Grid1, [this] { return Option[6]->isChecked() ? joraven::kKCalcule : joraven::kKDonne; },
                [this] { return donnees().Nb_Couches_Joraven; }});
}

// These titles join translated words with numbers, so they cannot come from a single text entry.
// Form_Load calls this after applyCaptions, which leaves the composed titles as the last ones
// written.
void Form20::metLegendesComposees() {
  Session& s = Session::instance();
  for (int k = 1; k <= joraven::kNbChargements; ++k)
    findChild<QGroupBox*>(kCadresChargements[static_cast<size_t>(k)])
        ->setTitle(s.TabTXT(joraven::kTexteChargement) + QString(" %1").arg(k));
  // onglet(3) joins the loadings word, 3, the linking word and 4.
  auto onglet = [&s](int premier) {
    return s.TabTXT(joraven::kTexteChargements) + QString(" %1 ").arg(premier) + s.TabTXT(joraven::kTexteEt) +
           QString(" %1 ").arg(premier + 1);
  };
  SSTab1->setTabText(joraven::kOngletChargements12, onglet(1));
  SSTab1->setTabText(joraven::kOngletChargements34, onglet(3));
}

void Form20::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, joraven::reglagesForm20(), [&s](int entry) { return s.TabTXT(entry); });
  setWindowTitle(joraven::legendePieu(donnees().Pieu_Courant_Joraven));
  metLegendesComposees();
  Ouverture_En_Cours = 1;
  SSTab2->setCurrentIndex(tabOfPile(donnees().Pieu_Courant_Joraven));
  Ouverture_En_Cours = 0;
  Command8->setEnabled(false);
  Command21->setEnabled(false);
  // The list position is the family index: 0 for "0", 1 for A, up to 26 for Z.
  Combo1->addItem("0");
  for (char c = 'A'; c <= 'Z'; ++c) Combo1->addItem(QString(QChar(c)));
  Combo1->setCurrentIndex(0);
  // The default couple type of each loading writes its grid's headings.
  for (int k = 1; k <= joraven::kNbChargements; ++k) {
    // The struct's own initial values serve as defaults. Checking the button fires toggled, and
    // optionCouples then writes the two headings.
    const joraven::EcranJoraven defaut;
    Option[static_cast<size_t>(kOptionsCouples[static_cast<size_t>(k)][static_cast<size_t>(defaut.types[static_cast<size_t>(k)])])]
        ->setChecked(true);
  }
  for (QLineEdit* t : {Text1, Text2, Text9, Text10}) t->clear();
  Option[3]->setChecked(true);
  Option[7]->setChecked(true);
  // Called directly because setChecked emits toggled only when the state changes; the column
  // widths must be set in either case.
  optionModeK(joraven::kKDonne);
  Check2->setChecked(false);
  Check3->setChecked(false);
  // Unticking a box that is already off emits nothing, so both handlers are run by hand to hide
  // their tabs.
  Check2_Click();
  Check3_Click();
  List1->clear();
  // Comes last, so that stored data replace the defaults; a default stays where the data name no
  // option.
  affecte();
}

void Form20::metEntetes() {
  Session& s = Session::instance();
  GridAdapterTexts t1{GridAdapter(Grid1)};
  // A missing or short template leaves the headings it lacks empty, said once.
  modules::ecritEntetes(t1, gridHeadings(this, "jrv", 1, joraven::kColonnesGrid1).headings);
  for (int n = 2; n <= 5; ++n) {
    GridAdapter g(grille(n));
    GridAdapterTexts t{g};
    // Only column 0 gets a new text. Headings 1 and 2 belong to the couple type chosen, so they
    // are read back from the grid and written again unchanged.
    std::vector<std::string> entetes{s.TabTXT(joraven::kTexteNumero).toStdString(), g.TextMatrix(0, 1).toStdString(),
                                     g.TextMatrix(0, 2).toStdString()};
    modules::ecritEntetes(t, entetes);
  }
  for (int n = 1; n <= 5; ++n) grille(n)->setRowHeight(0, twips::px(kHauteurEntetes));
}

// Takes a copy of the controls outside the grids without changing any of them. nomsFichiers is
// left empty, as the names are derived from the paths elsewhere.
joraven::EcranJoraven Form20::ecran() const {
  joraven::EcranJoraven e;
  e.Text9 = texte(Text9);
  e.Text10 = texte(Text10);
  e.Text1 = texte(Text1);
  e.Text2 = texte(Text2);
  e.Combo1 = Combo1->currentIndex();
  // The struct starts at 0, which means "Libre"; -1 is needed to tell that no button is on.
  e.conditionPied = -1;
  for (size_t c = 0; c < kOptionsPied.size(); ++c)
    if (Option[static_cast<size_t>(kOptionsPied[c])]->isChecked()) e.conditionPied = static_cast<int>(c);
  e.modeK = Option[7]->isChecked() ? joraven::kKDonne : Option[6]->isChecked() ? joraven::kKCalcule : -1;
  e.Check2 = Check2->isChecked();
  e.Check3 = Check3->isChecked();
  for (size_t k = 1; k <= joraven::kNbChargements; ++k) {
    // Clears the struct's default type first, so a loading without a ticked option is read as
    // having none.
    e.types[k] = joraven::kSansType;
    for (int t = joraven::kTM; t <= joraven::kyw; ++t)
      if (Option[static_cast<size_t>(kOptionsCouples[k][static_cast<size_t>(t)])]->isChecked()) e.types[k] = t;
  }
  for (int i = 0; i < List1->count(); ++i) e.List1.push_back(List1->item(i)->text().toStdString());
  return e;
}

// The reverse of ecran(), except that values naming no option leave the buttons as they are. The
// handlers are also called directly, because a control already in the wanted state sends no signal
// and its headings, widths or tabs could stay out of date.
void Form20::montreEcran(const joraven::EcranJoraven& e) {
  Text9->setText(q(e.Text9));
  Text10->setText(q(e.Text10));
  Text1->setText(q(e.Text1));
  Text2->setText(q(e.Text2));
  // A family no entry stands for selects none.
  Combo1->setCurrentIndex(e.Combo1 >= 0 && e.Combo1 < Combo1->count() ? e.Combo1 : -1);
  if (e.conditionPied >= 0) Option[static_cast<size_t>(kOptionsPied[static_cast<size_t>(e.conditionPied)])]->setChecked(true);
  if (e.modeK >= 0) Option[static_cast<size_t>(kOptionsModeK[static_cast<size_t>(e.modeK)])]->setChecked(true);
  optionModeK(Option[6]->isChecked() ? joraven::kKCalcule : joraven::kKDonne);
  for (size_t k = 1; k <= joraven::kNbChargements; ++k) {
    const int type = e.types[k];
    if (type >= joraven::kTM && type <= joraven::kyw) {
      Option[static_cast<size_t>(kOptionsCouples[k][static_cast<size_t>(type)])]->setChecked(true);
      optionCouples(static_cast<int>(k), type);
    }
  }
  // Both lists rebuilt: the fixed entry, then one name per file.
  List1->clear();
  for (const std::string& f : e.List1) List1->addItem(q(f));
  List2->clear();
  // The fixed entry stands for the loads typed by hand and takes position 0, so file i of List1 is
  // entry i + 1 of List2.
  List2->addItem(Session::instance().TabTXT(joraven::kTexteChargementsManuels));
  for (const std::string& n : e.nomsFichiers) List2->addItem(q(n));
  Check2->setChecked(e.Check2);
  Check3->setChecked(e.Check3);
  Check2_Click();
  Check3_Click();
}

// The order must be that of the grid numbers, 1 for the layers and 2 to 5 for the loadings.
GridBundle<joraven::GrillesJoraven, 5> Form20::grillesEcran() const {
  return GridBundle<joraven::GrillesJoraven, 5>({Grid1, Grid2, Grid3, Grid4, Grid5});
}

void Form20::affecte() {
  Session& s = Session::instance();
  metEntetes();
  auto g = grillesEcran();
  // Starting from the present screen keeps whatever the data do not decide, such as the option of
  // a loading without a type. The grids are written directly through the bundle, while the other
  // controls change only in montreEcran.
  joraven::EcranJoraven e = ecran();
  joraven::affecte(donnees(), s.projet.Base, e, g);
  montreEcran(e);
}

void Form20::nettoyer() {
  auto g = grillesEcran();
  joraven::nettoyer(g);
  Session::instance().Grille_Courante = Grid5;
}

void Form20::selectFirstTab() { SSTab1->setCurrentIndex(0); }

void Form20::annule() {
  // The grids are emptied before the refill, so no typed cell can outlast the cancelling.
  remplitCommeStocke(this, [this] {
    nettoyer();
    affecte();
  });
  offreResultats();
  // The 3D view drew the foot condition shown.
  actualise_3D(false);
}

// Visibility is read at each press since the load boxes change it. With "Fichiers QUENDRA" off and
// the couples on, going forward from tab 1 leads to tab 3; with both off, to tab 5. A result of -1
// leaves the tab unchanged.
void Form20::navigue(int onglet, int sens) {
  std::array<bool, joraven::kNbOnglets> visibles{};
  for (int t = 0; t < joraven::kNbOnglets; ++t) visibles[static_cast<size_t>(t)] = SSTab1->isTabVisible(t);
  const int t = joraven::ongletVoisin(onglet, sens, visibles);
  if (t >= 0) SSTab1->setCurrentIndex(t);
}

// The view is redrawn whether or not the data were accepted, and the code goes back to the caller.
int Form20::valideOnglet() {
  const int code = Valider();
  actualise_3D(false);
  return code;
}

void Form20::Check2_Click() {
  // The tab is hidden, not removed, so the tab numbers stay fixed and the page keeps its contents.
  // The rows of tabs are refreshed afterwards to match.
  SSTab1->setTabVisible(joraven::kOngletFichiers, Check2->isChecked());
  rangees_->refresh();
}

void Form20::Check3_Click() {
  SSTab1->setTabVisible(joraven::kOngletChargements12, Check3->isChecked());
  SSTab1->setTabVisible(joraven::kOngletChargements34, Check3->isChecked());
  rangees_->refresh();
}

void Form20::optionCouples(int chargement, int type) {
  // Loading 1 gives grid 2 + 1 - 1 = 2, and loading 4 gives grid 5.
  GridAdapter g(grille(joraven::kGrilleChargement1 + chargement - 1));
  const joraven::EntetesCouples entetes = joraven::entetesCouples(type);
  g.setTextMatrix(0, 1, QString::fromUtf8(entetes.colonne1));
  g.setTextMatrix(0, 2, QString::fromUtf8(entetes.colonne2));
}

void Form20::optionModeK(int mode) {
  GridAdapter g(Grid1);
  const auto largeurs = joraven::largeursGrid1(mode);
  // Starts at column 1, leaving the row number column alone. Columns not used by the mode are
  // narrowed, not emptied, so their texts return with the other mode.
  for (int c = 1; c < joraven::kColonnesGrid1; ++c) g.setColWidth(c, largeurs[static_cast<size_t>(c)]);
}

// Connected to clicked, which setChecked does not emit: filling the window from the data therefore
// causes no redraw through here.
void Form20::optionPied() { actualise_3D(false); }

// Clears texts, files and grids but leaves the family, options and boxes as they are.
void Form20::Command46_Click() {
  for (QLineEdit* t : {Text9, Text10, Text1, Text2}) t->clear();
  Command29_Click();
  Session& s = Session::instance();
  for (QTableWidget* grid : {Grid1, Grid2, Grid3, Grid4, Grid5}) {
    // Initialiser works on the session's current grid, so each grid must be made current first;
    // Grid5 remains so afterwards.
    s.Grille_Courante = grid;
    Initialiser();
  }
}

void Form20::Initialiser() { blankCurrentGrid(); }

void Form20::Command23_Click() { Form8::ouvre(this); }

bool Form20::ajouteFichier(const QString& chemin) {
  Session& s = Session::instance();
  // The limit is tested before either list changes, so a refused file leaves both as they were and
  // the caller gets false.
  if (List1->count() >= joraven::kMaxFichiers) {
    s.dialogs().message(this, s.TabERR(joraven::kMessageTropDeFichiers), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Critical);
    return false;
  }
  // List1 keeps the full path, from which ecran() reads the files back, and List2 shows only the
  // name.
  List1->addItem(chemin);
  List2->addItem(q(joraven::nomFichier(chemin.toStdString())));
  dataEdited();
  return true;
}

void Form20::Command16_Click() {
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) {
      // takeItem hands the item over to the caller, which must delete it. The matching name is one
      // place further in List2. Only the first selected file goes, and leaving at once avoids
      // walking on with shifted positions.
      delete List1->takeItem(i);
      delete List2->takeItem(i + 1);
      dataEdited();
      return;
    }
}

void Form20::Command29_Click() {
  List1->clear();
  List2->clear();
  // The fixed entry is put back straight away, as the i + 1 positions depend on it.
  List2->addItem(Session::instance().TabTXT(joraven::kTexteChargementsManuels));
  dataEdited();
}

void Form20::Grid1_DblClick(int row, int col) {
  Session& s = Session::instance();
  s.Tableau_Actif = 1;
  s.Grille_Courante = Grid1;
  // Row 0 holds the headings, and only the name column opens the choice of a database layer. A
  // double click elsewhere just makes this the current grid.
  if (row > 0 && col == joraven::kNom) ouvreChoixCouche(kModule, Grid1, row, col);
}

void Form20::PieuT(int k) {
  Session& s = Session::instance();
  const PileModule pieux{ModuleId::Joraven, moduleInfo(ModuleId::Joraven).extension, s.pileTabs().Onglet_Joraven,
                         joraven::legendePieu};
  // The window's data are validated before leaving the pile, and the callback reports both the
  // code and whether a grid was refused. The flag is read after valideOnglet has run. Once the
  // switch succeeds this window is closed, so no member may be used after a true result.
  const bool change = switchPile(pieux, *this, k, [this] {
    const int code = valideOnglet();
    return PileValidation{code, !grilleRefusee_};
  });
  // Refused: the strip shows the pile the window holds again. Switched: this window is closed.
  if (!change) SSTab2->setCurrentIndex(tabOfPile(donnees().Pieu_Courant_Joraven));
}

}  // namespace gelva

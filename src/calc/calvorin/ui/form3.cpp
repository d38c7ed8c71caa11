/*
 * Builds the CALVORIN settlement window, six tabs of fields and grids over the project's section
 * data, and carries values both ways. affecte goes from data to screen; Valider goes back,
 * checking grids, then fields, then ranges around the storing step. The validate buttons and the
 * marking of a load both pass through Valider before the 3D view is redrawn. lit runs the same two
 * conversions on copies of the grids, which lets pending compare screen and data without touching
 * either. The calculation type decides the layer columns shown and, with Check1, whether the dates
 * tab is visible.
 */
#include "calc/calvorin/ui/form3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "base/ui/wrapping_tabs.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/entetes_cvr.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form3_calcul.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/filled_rows.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/marked_row.h"
#include "modules/ui/load_generators.h"
#include "widgets/ui/tab_buttons.h"
#include "widgets/ui/tab_pages.h"
#include "widgets/ui/stored_rows.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/coherence_check.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

// This window's module number, given to the session, the layer chooser, the coherence check and
// the soil database. They must all get the same value, since setLayerGrid registers Grid1 under
// it.
constexpr int kModule = 1;
constexpr int kLargeur = 6405, kHauteur = 5535;
constexpr int kHauteurEntetes = 425;
constexpr int kTexteChargesLibres = 717, kTextePointsLibres = 718;
// The output choices take consecutive entries: with kNbSorties at 4, entries 721 to 724 fill
// Combo1 at indexes 0 to 3.
constexpr int kPremiereSortie = 721;
constexpr int kNbSorties = 4;

// Widths of layer-grid columns 1..9, elastic and oedometric (twips; 1 hides a column).
constexpr std::array<int, 9> kLargeursElastique{2000, 400, 650, 400, 1, 1, 1, 1, 400};
// Columns 5 to 8 are the ones that differ: 1 twip in the elastic table, 500, 500, 500 and 650
// here.
constexpr std::array<int, 9> kLargeursOedometrique{2000, 400, 650, 400, 500, 500, 500, 650, 400};

// The four navigation buttons of each tab.
constexpr std::array<TabFootButtons, 6> kBoutons{{
    {"Command2", "Command24", "Command18", "Command1"},
    {"Command3", "Command25", "Command4", "Command5"},
    {"Command8", "Command26", "Command7", "Command6"},
    {"Command11", "Command23", "Command10", "Command9"},
    {"Command14", "Command22", "Command13", "Command12"},
    {"Command17", "Command20", "Command16", "Command15"},
}};

// Each row ties a text entry to an object name, and one entry may serve several widgets: 263 goes
// to six buttons, one per tab. For SSTab1 the last number is the tab index, so entry 315 names tab
// 1.
const CaptionSetting kCaptions[] = {
    {1037, "Form3"},     {437, "Frame7"},    {438, "Label2"},    {439, "Label1"},    {440, "Frame3"},
    {441, "Option5"},    {442, "Option6"},   {443, "Check1"},    {445, "Check2"},    {446, "Check3"},
    {448, "Command28"},  {449, "Command29"}, {450, "Command30"}, {451, "Command31"}, {452, "Frame5"},
    {453, "Frame6"},     {454, "Frame4"},    {455, "Label7"},    {456, "Label8"},    {457, "Label3"},
    {458, "Label4"},     {459, "Command33"}, {239, "Frame1"},    {305, "Frame2"},    {308, "Option1"},
    {309, "Option2"},    {315, "SSTab1", CaptionProperty::Tab, 1},  {256, "SSTab1", CaptionProperty::Tab, 0},
    {444, "SSTab1", CaptionProperty::Tab, 2},  {447, "SSTab1", CaptionProperty::Tab, 3},
    {461, "SSTab1", CaptionProperty::Tab, 4},  {460, "SSTab1", CaptionProperty::Tab, 5},
    {40, "Command32"},   {372, "Command19"}, {401, "Command27"},
    {263, "Command18"},  {263, "Command4"},  {263, "Command7"},  {263, "Command10"}, {263, "Command13"},
    {263, "Command16"},  {264, "Command1"},  {264, "Command5"},  {264, "Command6"},  {264, "Command9"},
    {264, "Command12"},  {264, "Command15"}, {34, "Command24"},  {34, "Command25"},  {34, "Command26"},
    {34, "Command23"},   {34, "Command22"},  {34, "Command20"},  {108, "Command2"},  {108, "Command3"},
    {108, "Command8"},   {108, "Command11"}, {108, "Command14"}, {108, "Command17"},
};

const StatusHint kHints[] = {
    {"Command1", 668},  {"Command5", 668},  {"Command6", 668},  {"Command9", 668},  {"Command12", 668},
    {"Command15", 668}, {"Command20", 669}, {"Command22", 669}, {"Command23", 669}, {"Command24", 669},
    {"Command25", 669}, {"Command26", 669}, {"Command2", 671},  {"Command3", 671},  {"Command8", 671},
    {"Command11", 671}, {"Command14", 671}, {"Command17", 671}, {"Command4", 672},  {"Command7", 672},
    {"Command10", 672}, {"Command13", 672}, {"Command16", 672}, {"Command18", 672}, {"Grid1", 622},
    {"Grid2", 622},     {"Grid3", 622},     {"Grid4", 622},     {"Grid5", 622},     {"Frame1", 681},
    {"Frame2", 683},    {"SSTab1", 690},    {"Command27", 694}, {"Command32", 716}, {"Check1", 719},
    {"Command33", 720}, {"Form3", 725},     {"Frame3", 726},    {"Frame4", 727},    {"Frame5", 728},
    {"Frame6", 729},    {"Text2", 730},     {"Text3", 731},
};
// The question before Valider leaves out the times and degrees of the hidden consolidation tab.
constexpr int kMessageTempsMasques = 281;
// "Calculer" shows a message, not an interface text: set apart, once the language is known.
constexpr int kMessageCalculer = 115;

// Gives the text exactly as typed, untrimmed and unparsed, so the checks see what the user wrote.
std::string texte(const QLineEdit* e) { return e->text().toStdString(); }

// Read from the project at each call, because the unit can change while the window is open;
// uniteMN_ remembers the one last shown.
bool unitesMN() { return Session::instance().projet.Unites_Projet == 1; }

}  // namespace

// Creates the widgets tab by tab, then connects them, sets defaults, and lastly registers with the
// services that look widgets up. Neither Option5 nor Option6 is ticked here: montreEcran does
// that, and the resulting signal runs typeCalcul, which sets the column widths.
Form3::Form3() : ModuleWindow(ModuleId::Calvorin) {
  Session& s = Session::instance();
  setWindowTitle(QString::fromUtf8("CALVORIN - Tassement d'un massif de sol sous charges"));
  resize(twips::size(kLargeur, kHauteur));
  auto* racine = new QVBoxLayout(this);
  SSTab1 = nomme(new WrappingTabs, "SSTab1");
  racine->addWidget(SSTab1);

  const char* titres[] = {"Paramètres généraux", "Caractéristiques des couches de sol", "Charges sur le sol",
                          "Dates pour les consolidations", "Points de calcul", "Calcul des tassements"};
  // The order of the titles fixes the tab indexes: corps[k], kBoutons[k] and the tab numbers used
  // elsewhere all follow it, so a tab inserted in the middle shifts them together.
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);

  // Tab 0: title, top layer, print type.
  auto* frame1 = cadre("Frame1", "Titre ");
  Text1 = boite("Text1");
  (new QVBoxLayout(frame1))->addWidget(Text1);
  auto* frame7 = cadre("Frame7", "Données relatives à la couche supérieure ");
  auto* g7 = new QGridLayout(frame7);
  Text3 = boite("Text3");
  Text2 = boite("Text2");
  g7->addWidget(libelle("Label2", "Cote de référence de la couche 0 (TN) :"), 0, 0);
  g7->addWidget(Text3, 0, 1);
  g7->addWidget(libelle("Label1", "Contrainte verticale effective au toit de la couche supérieure SVTOP :"), 1, 0);
  g7->addWidget(Text2, 1, 1);
  g7->addWidget(libelle("Label11", "(kPa)"), 1, 2);
  auto* frame2 = cadre("Frame2", "Type d'impression ");
  Option1 = nomme(new QRadioButton(QString::fromUtf8("Normale")), "Option1");
  Option2 = nomme(new QRadioButton(QString::fromUtf8("Détaillée")), "Option2");
  auto* h2 = new QHBoxLayout(frame2);
  h2->addWidget(Option1);
  h2->addWidget(Option2);
  corps[0]->addWidget(frame1);
  corps[0]->addWidget(frame7);
  corps[0]->addWidget(frame2);
  corps[0]->addStretch();

  // Tab 1: layers and calculation type.
  Grid1 = nouvelleGrille("Grid1", 51, 10);
  corps[1]->addWidget(Grid1);
  auto* frame3 = cadre("Frame3", "Type de calcul");
  Option5 = nomme(new QRadioButton(QString::fromUtf8("Elastique 3D et 1D.")), "Option5");
  Option6 = nomme(new QRadioButton(QString::fromUtf8("Elastique 3D, 1D et oedométrique.")), "Option6");
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Pas de calcul de consolidation")), "Check1");
  auto* g3 = new QGridLayout(frame3);
  g3->addWidget(Option5, 0, 0);
  g3->addWidget(Option6, 1, 0);
  g3->addWidget(Check1, 1, 1);
  corps[1]->addWidget(frame3);

  // Tab 2: loads and the marked load.
  Grid2 = nouvelleGrille("Grid2", 251, 8);
  corps[2]->addWidget(Grid2);
  Check2 = nomme(new QCheckBox(QString::fromUtf8("Visualiser la charge n° : ")), "Check2");
  Label6 = libelle("Label6", "1");
  Label6->setStyleSheet("color: rgb(0, 0, 255);");
  Check3 = nomme(new QCheckBox(QString::fromUtf8("Informations étendues")), "Check3");
  Label9 = libelle("Label9", "");
  auto* hMarque = new QHBoxLayout;
  hMarque->addWidget(Check2);
  hMarque->addWidget(Label6);
  hMarque->addWidget(Check3);
  hMarque->addStretch();
  hMarque->addWidget(Label9);
  corps[2]->addLayout(hMarque);
  auto* command32 = bouton("Command32", "Chargements courants automatiques");
  corps[2]->addWidget(command32);

  // Tab 3: times and degrees.
  Grid3 = nouvelleGrille("Grid3", 2, 21);
  // Grid3 has only rows 0 and 1; capping its height at three rows' worth leaves the rest of the
  // tab to the degrees in Grid4.
  Grid3->setMaximumHeight(3 * Grid3->rowHeight(1) + 4);
  Grid4 = nouvelleGrille("Grid4", 51, 21);
  // A degree is a layer's at a time: its rows are the layers' rows, its columns the times'.
  GridProtocol::of(Grid1)->lieVoisine(Grid4);
  GridProtocol::of(Grid3)->lieVoisine(Grid4);
  corps[3]->addWidget(Grid3);
  corps[3]->addWidget(Grid4);

  // Tab 4: points and their generators.
  Grid5 = nouvelleGrille("Grid5", 52, 4);
  Label10 = libelle("Label10", "");
  for (QTableWidget* g : {Grid2, Grid5})
    connect(g->model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
      // Only changes whose columns take in column 1 trigger a recount: a change over columns 0 to
      // 3 does, one over 2 to 5 does not.
      if (from.column() <= 1 && to.column() >= 1) metLibellesRestants();
    });
  corps[4]->addWidget(Grid5);
  corps[4]->addWidget(Label10);
  auto* generateurs = new QHBoxLayout;
  auto* frame5 = cadre("Frame5", "Génération linéaire");
  auto* v5 = new QVBoxLayout(frame5);
  auto* frame6 = cadre("Frame6", "Génération surfacique");
  auto* v6 = new QVBoxLayout(frame6);
  std::array<QPushButton*, 4> boutonsPoints{
      bouton("Command28", "Points sur un segment"), bouton("Command29", "Points sur un cercle"),
      bouton("Command30", "Points sur un quadrilatère"), bouton("Command31", "Points sur un disque")};
  v5->addWidget(boutonsPoints[0]);
  v5->addWidget(boutonsPoints[1]);
  v6->addWidget(boutonsPoints[2]);
  v6->addWidget(boutonsPoints[3]);
  generateurs->addWidget(frame5);
  generateurs->addWidget(frame6);
  corps[4]->addLayout(generateurs);
  // The generators send their rows to this window's grids.
  using OuvreGenerateur = calvorin::FenetreGenerateur* (*)(QTableWidget*);
  // Must stay in the order of boutonsPoints, as the loop pairs them by index. The form numbers are
  // not in sequence: the quadrilateral button opens Form15 and the disc button Form14.
  const OuvreGenerateur generateursPoints[] = {calvorin::ouvreForm12, calvorin::ouvreForm13, calvorin::ouvreForm15,
                                               calvorin::ouvreForm14};
  for (size_t k = 0; k < boutonsPoints.size(); ++k)
    connect(boutonsPoints[k], &QPushButton::clicked, this, [this, ouvre = generateursPoints[k]] {
      // The current module is set before the generator opens, as the load chooser does for its own
      // generators.
      Session::instance().Module_Courant = kModule;
      ouvre(Grid5);
    });
  connect(command32, &QPushButton::clicked, this, [this] {
    // The chooser is reached through a hook held by the session; when none is set, the button does
    // nothing.
    if (const auto& ouvre = Session::instance().loadGenerators().chargementsCourants) ouvre(kModule, Grid2);
  });

  // Tab 5: water, output choice, calculation and results.
  auto* frame4 = cadre("Frame4", "Caractéristiques de la nappe ");
  auto* g4 = new QGridLayout(frame4);
  Text4 = boite("Text4");
  Text5 = boite("Text5");
  // Text1 is left out because the title is free text.
  numberFields({Text2, Text3, Text4, Text5});
  Label5 = libelle("Label5", "kN/m3");
  g4->addWidget(libelle("Label3", "Cote de la nappe :"), 0, 0);
  g4->addWidget(Text4, 0, 1);
  g4->addWidget(libelle("Label4", "Poids volumique de l'eau :"), 1, 0);
  g4->addWidget(Text5, 1, 1);
  g4->addWidget(Label5, 1, 2);
  for (auto [name, caption, row] : {std::tuple{"Label7", "Valeurs inutilisées dans le cas d'un calcul 1D et 3D.", 2},
                                    std::tuple{"Label8", "( Conserver les valeurs par défaut. )", 3}}) {
    QLabel* note = libelle(name, caption);
    note->setStyleSheet("color: rgb(0, 0, 255);");
    g4->addWidget(note, row, 0, 1, 3);
  }
  corps[5]->addWidget(frame4);
  Combo1 = nomme(new QComboBox, "Combo1");
  corps[5]->addWidget(Combo1);
  Command19 = bouton("Command19", "Calculer");
  Command27 = bouton("Command27", "Afficher les résultats ");
  Command33 = bouton("Command33", "Tassements à Z donné");
  for (QPushButton* b : {Command19, Command27, Command33}) corps[5]->addWidget(b);
  corps[5]->addStretch();

  // The layers tab's "Valider" also labels the degree rows of the validated layers.
  addTabButtons(this, corps, kBoutons,
                {[this](int t) { valideEtRedessine(t == 1); },
                 [this] {
                   // Clearing has to come before filling: the other way round would wipe the
                   // values just restored from the data.
                   remplitCommeStocke(this, [this] {
                     nettoyer();
                     affecte();
                   });
                   offreResultats();
                 },
                 [this](int, int sens) { changeOnglet(sens); }});

  // Switching type toggles both radio buttons, one off and one on; reacting only to the one turned
  // on runs typeCalcul once per switch.
  connect(Option5, &QRadioButton::toggled, this, [this](bool on) {
    if (on) typeCalcul();
  });
  connect(Option6, &QRadioButton::toggled, this, [this](bool on) {
    if (on) typeCalcul();
  });
  // typeCalcul changes this box as well, so the handler also runs when the type changes the tick,
  // not only on a click.
  connect(Check1, &QCheckBox::toggled, this,
          [this] { SSTab1->setTabVisible(kOngletDates, ongletDatesVisible()); });
  connect(Check2, &QCheckBox::clicked, this, [this] {
    Check3->setEnabled(Check2->isChecked());
    // Unticking from code emits toggled but not clicked, so Check3's own handler stays quiet and
    // marqueCharge runs once.
    if (!Check2->isChecked()) Check3->setChecked(false);
    marqueCharge();
  });
  connect(Check3, &QCheckBox::clicked, this, [this] { marqueCharge(); });
  // activated comes from the user's choice only, so the setCurrentIndex calls in affecte, Valider
  // and Combo1_Click itself do not call the handler again.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  // The load marked is the row clicked, followed wherever rows move it.
  chargeMarquee_ = new LigneMarquee(Grid2, Label6, 1);
  // The marked row gone or back: the view marks what the stored load it stands for is now.
  chargeMarquee_->quandStockeeChange([this] {
    // Redraws without validating, unlike marqueCharge: the rows have moved, but the user has not
    // asked for anything to be stored.
    if (Check2->isChecked()) actualise_3D(false);
  });
  connect(Grid2, &QTableWidget::cellClicked, this, [this](int row, int) {
    // Row 0 is the header. The clicked row is marked even with Check2 off, but validation and
    // redrawing wait until the mark is shown.
    if (row <= 0 || !chargeMarquee_->marque(row)) return;
    if (Check2->isChecked()) marqueCharge();
  });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    // Column 1 holds the layer name, which cannot be typed, so a double click opens the chooser
    // instead.
    if (col == 1 && row > 0) ouvreChoixCouche(kModule, Grid1, row, col);
  });
  connect(Command19, &QPushButton::clicked, this, [this] { calvorin::Command19_Click(*this); });
  connect(Command27, &QPushButton::clicked, this, [this] { calvorin::Command27_Click(*this); });
  connect(Command33, &QPushButton::clicked, this, [this] { calvorin::Command33_Click(*this); });

  // Loading: the defaults that affecte then overwrites.
  Label5->setText(QString::fromStdString(s.projet.Prefixe_Unite()) + "N/m3");
  Text3->setText("0");
  Text4->setText("0");
  Option1->setChecked(true);
  for (int k = 0; k < kNbSorties; ++k) Combo1->addItem(s.TabTXT(kPremiereSortie + k));
  Combo1->setCurrentIndex(0);
  // Stays disabled until typeCalcul finds the oedometric type selected, the only case in which the
  // box can be changed.
  Check1->setEnabled(false);
  Command27->setEnabled(false);
  Command33->setEnabled(false);
  Check3->setEnabled(true);

  // The service gets functions, not values, so each call sees the current type (1 for oedometric,
  // 0 for elastic) and the number of layers stored at that moment, not the rows typed since.
  s.soilDatabase().setLayerGrid(kModule, {Grid1, [this] { return Option6->isChecked() ? 1 : 0; },
                                        [this] { return donnees().Nb_Couches_Calvorin; }});
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, kHints);
  // The hint below holds a bare pointer to these bytes, so they are kept in a member; a temporary
  // would be gone at the end of the statement.
  indiceCalculer_ = s.TabERR(kMessageCalculer).toUtf8();
  const StatusHint calculer[] = {{"Command19", 0, indiceCalculer_.constData()}};
  installStatusHints(this, calculer);
  // Marking a load on the 3D view changes nothing the results depend on.
  watchDataEdits({Command27, Command33}, {Check2, Check3});
  suitLignesStockees(this);
}

Form3::~Form3() = default;

// Creates a grid and files it under its number for the code that takes all five together. The
// sizes include row 0 and column 0: Grid1, at 51 by 10, leaves rows 1 to 50 and columns 1 to 9 for
// data.
QTableWidget* Form3::nouvelleGrille(const char* name, int rows, int cols) {
  auto* grid = new QTableWidget;
  grid->setObjectName(QString::fromLatin1(name));
  GridProtocol* protocol = setupDataGrid(grid, rows, cols);
  grid->setRowHeight(0, twips::px(kHauteurEntetes));
  // Layer names come from the layer chooser only.
  if (std::string_view(name) == "Grid1") protocol->cellEditable = [](int, int col) { return col != 1; };
  // Takes the digit after "Grid", so "Grid3" gives '3' - '1' = 2. The name must therefore be Grid1
  // to Grid5, with a single digit.
  const int k = name[4] - '1';
  grilles_[static_cast<size_t>(k)] = grid;
  return grid;
}

// Looks the section up at each call and returns the project's own data, so writing through the
// reference changes what is stored. The project must hold a CALVORIN section.
calvorin::DonneesCalvorin& Form3::donnees() const {
  auto* section = Session::instance().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin);
  return section->donnees();
}

// Takes a snapshot of the fields outside the grids. One radio button per pair is enough: Option2
// false means Option1, and Option6 false means Option5.
calvorin::EcranCalvorin Form3::ecran() const {
  calvorin::EcranCalvorin e;
  e.Text1 = texte(Text1);
  e.Text2 = texte(Text2);
  e.Text3 = texte(Text3);
  e.Text4 = texte(Text4);
  e.Text5 = texte(Text5);
  e.Option2 = Option2->isChecked();
  e.Option6 = Option6->isChecked();
  e.Check1 = Check1->isChecked();
  // currentIndex() is -1 when nothing is selected; this turns it into the first output, index 0.
  e.Combo1 = std::max(0, Combo1->currentIndex());
  return e;
}

// Ticking a type may run typeCalcul, which ticks Check1 for the oedometric one. With Option6 true
// and Check1 false in e, the box can thus go on and then off again, ending as e says.
void Form3::montreEcran(const calvorin::EcranCalvorin& e) {
  Text1->setText(QString::fromStdString(e.Text1));
  Text2->setText(QString::fromStdString(e.Text2));
  Text3->setText(QString::fromStdString(e.Text3));
  Text4->setText(QString::fromStdString(e.Text4));
  Text5->setText(QString::fromStdString(e.Text5));
  (e.Option2 ? Option2 : Option1)->setChecked(true);
  // The type first: its handling sets the box, which the data then decide.
  (e.Option6 ? Option6 : Option5)->setChecked(true);
  Check1->setChecked(e.Check1);
  Combo1->setCurrentIndex(e.Combo1);
}

// Grid3 and Grid4, the times and degrees, are not in the list; each number is that of the grid
// beside it.
void Form3::metEntetes() {
  for (auto [grid, n] : {std::pair{Grid1, 1}, std::pair{Grid2, 2}, std::pair{Grid5, 5}}) calvorin::metEntetesCvr(this, grid, n);
}

// Counts the rows on screen, not those stored, and shows the maximum less that count. compteLignes
// also reports through trou, which is not used here because only the counts matter.
void Form3::metLibellesRestants() {
  Session& s = Session::instance();
  // The rows the grids hold, so that a transfer or a paste shows at once the room left.
  bool trou = false;
  const int charges = modules::compteLignes(GridAdapterTexts{GridAdapter(Grid2)}, trou);
  const int points = modules::compteLignes(GridAdapterTexts{GridAdapter(Grid5)}, trou);
  Label9->setText(QString::number(calvorin::kMaxCharges - charges) + s.TabTXT(kTexteChargesLibres));
  Label10->setText(QString::number(calvorin::kMaxPoints - points) + s.TabTXT(kTextePointsLibres));
}

// Wraps the live grids, so whatever is written through the bundle appears on screen; lit makes
// copies instead.
GridBundle<calvorin::GrillesCalvorin, 5> Form3::grillesEcran() const {
  return GridBundle<calvorin::GrillesCalvorin, 5>(grilles_);
}

void Form3::affecte() {
  Session& s = Session::instance();
  metEntetes();
  metLibellesRestants();
  auto g = grillesEcran();
  // The snapshot starts from what the screen shows, is passed through the conversion from the
  // data, and then goes back to the widgets in montreEcran.
  calvorin::EcranCalvorin e = ecran();
  uniteMN_ = unitesMN();
  calvorin::affecte(donnees(), s.projet.Base, uniteMN_, e, g);
  // Selecting a type runs its handling only when it changes the choice.
  montreEcran(e);
}

// Follows a change of project unit. The water weight is replaced only while it is still the
// default text of the old unit; anything else stays as typed. The comparison is of text, so the
// same number written another way counts as typed.
void Form3::montreUnites() {
  const bool mn = unitesMN();
  if (mn != uniteMN_ && Text5->text().trimmed().toStdString() == calvorin::poidsEauParDefaut(uniteMN_))
    Text5->setText(QString::fromStdString(calvorin::poidsEauParDefaut(mn)));
  // Updated after the comparison, which needs the old unit; done earlier, the test for a change
  // could never succeed.
  uniteMN_ = mn;
  ModuleWindow::montreUnites();
}

void Form3::nettoyer() {
  auto g = grillesEcran();
  calvorin::nettoyer(g);
  Session::instance().Grille_Courante = Grid5;
}

void Form3::montreMessage(const QString& text) {
  Session& s = Session::instance();
  s.dialogs().message(this, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

void Form3::montreMessages(const std::vector<calvorin::MessageSaisie>& messages) {
  showEntryMessages(this, messages);
}

// Returns the code it also leaves in Code_Erreur_Saisie, and callers take 0 as success. The result
// buttons are disabled first, so they go off even when the input is refused. Grid errors, faulty
// fields and a refusal to drop hidden times each return before the storing step, which leaves the
// data as they were.
int Form3::Valider() {
  Session& s = Session::instance();
  Command27->setEnabled(false);
  Command33->setEnabled(false);
  auto g = grillesEcran();
  const calvorin::ResultatVerifier v = calvorin::Verifier(g, ecran());
  if (v.code != calvorin::kSaisieOk) {
    const calvorin::LieuFauteGrille lieu = calvorin::lieuFauteGrille(v.code);
    // Grid numbers in lieu start at 1 and the array at 0: a fault in grid 3 is shown in
    // grilles_[2].
    showGridFault(this, SSTab1, lieu.onglet, grilles_[static_cast<size_t>(lieu.grille - 1)], v.faute,
                  {{lieu.message, {}}});
    s.Code_Erreur_Saisie = v.code;
    return v.code;
  }
  // The fields as typed, before anything is stored: one that is not wholly a number is refused,
  // not read as its leading digits.
  if (refuseFaultyFields(this, champsVerifies())) return s.Code_Erreur_Saisie = calvorin::kValeurInvalide;
  // Times and degrees the hidden consolidation tab holds are not stored: asked first.
  const bool tempsLaisses = calvorin::tempsMasques(g, ecran());
  if (tempsLaisses && !laisseTempsMasques()) return s.Code_Erreur_Saisie = calvorin::kTempsMasquesGardes;
  // The function writes into the data before the ranges can be checked, so its return code is what
  // tells stockeSiAccepte whether the new values were accepted.
  const int code = stockeSiAccepte(
      [&] {
        Controle_Coherence(kModule, v.comptes.couches);
        // The coherence answers may have changed the grid and the database: read both afresh.
        calvorin::litEcran(donnees(), ecran(), g, v.comptes, s.projet.Base, unitesMN());
        metLibellesRestants();
        // Passed as a variable because the check may change the output choice; the combo box is
        // then set to the result.
        int sortie = Combo1->currentIndex();
        const calvorin::ResultatSaisie r = calvorin::Controles_generaux(donnees(), sortie);
        Combo1->setCurrentIndex(sortie);
        showRangeFaults(this, r);
        // Stored without them, as agreed: the tab, shown again, holds what the data hold.
        if (r.code == calvorin::kSaisieOk && tempsLaisses) calvorin::videTemps(g);
        return r.code;
      },
      donnees());
  return s.Code_Erreur_Saisie = code;
}

// Only an explicit Yes lets the times go. With any other answer Valider stops and nothing is
// stored.
bool Form3::laisseTempsMasques() {
  Session& s = Session::instance();
  return s.dialogs().message(this, s.TabERR(kMessageTempsMasques), s.messageTitle(), MsgButtons::YesNo,
                             MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes;
}

// Shared by Valider and lit, so that both refuse the same fields. Faulty text in Text4 or Text5
// does not block an elastic calculation.
std::vector<NumberFieldCheck> Form3::champsVerifies() const {
  // The water's values count only for the oedometric calculation.
  std::vector<NumberFieldCheck> champs = {{Text2, {}, findChild<QLabel*>("Label1")},
                                          {Text3, {}, findChild<QLabel*>("Label2"), true}};
  if (Option6->isChecked()) {
    champs.push_back({Text4, {}, findChild<QLabel*>("Label3"), true});
    champs.push_back({Text5, {}, findChild<QLabel*>("Label4"), true});
  }
  return champs;
}

// Reads one side of the comparison made for pending. With donneesAffichees true, the copies are
// filled from the stored data; with false, they start from the grids' present texts. Both then go
// through the same checks and conversion as in Valider. An empty result means the input could not
// be stored without an error or a question.
ModuleWindow::Lecture Form3::lit(bool donneesAffichees, calvorin::EcranCalvorin& e, soildb::BaseSols& base) const {
  using calvorin::GrillesCalvorin, calvorin::ResultatVerifier;
  GridBundle<GrillesCalvorin, 5, modules::TextGrid> copies(grilles_, !donneesAffichees);
  return litGrilles<calvorin::SectionCalvorin>(
      copies, donneesAffichees,
      [&](GrillesCalvorin& g) { calvorin::affecte(donnees(), base, unitesMN(), e, g); },
      [&](GrillesCalvorin& g) -> std::optional<ResultatVerifier> {
        ResultatVerifier v = calvorin::Verifier(g, e);
        // Times held on the hidden tab: Valider would ask before leaving them out.
        if (v.code != calvorin::kSaisieOk ||
            (!donneesAffichees && (holdsRefusedText(champsVerifies()) || calvorin::tempsMasques(g, e))))
          return std::nullopt;
        return v;
      },
      [&](calvorin::DonneesCalvorin& d, const GrillesCalvorin& g, const ResultatVerifier& v) {
        calvorin::litEcran(d, e, g, v.comptes, base, unitesMN());
      });
}

// Compares the reading of the stored data with that of the screen. Both take the same path through
// lit, so differences due only to how values are written in the grids do not count as edits.
bool Form3::pending() const {
  return pendingOf(ecran(), [this](bool a, calvorin::EcranCalvorin& e, soildb::BaseSols& b) { return lit(a, e, b); });
}

void Form3::selectFirstTab() { SSTab1->setCurrentIndex(0); }

// The degree labels follow Valider because they use the stored layer count, which it may just have
// changed. The view is redrawn even after a refusal, but ditSiHorsProjet runs only when the data
// were stored.
void Form3::valideEtRedessine(bool libellesDegres) {
  const int code = Valider();
  if (libellesDegres) {
    GridAdapterTexts t4{GridAdapter(Grid4)};
    calvorin::etiquettesDegres(t4, donnees().Nb_Couches_Calvorin, "");
  }
  actualise_3D(false);
  if (code == 0) ditSiHorsProjet();
}

bool Form3::ongletDatesVisible() const { return calvorin::ongletDatesVisible(ecran()); }

void Form3::changeOnglet(int sens) {
  int t = SSTab1->currentIndex();
  // Adding 6 keeps the remainder positive: from tab 0 going back, (0 - 1 + 6) % 6 = 5. With the
  // dates tab hidden, going forward from 2 gives 3, which is skipped, then 4. Only that one tab is
  // ever skipped, so the loop ends.
  do t = (t + sens + 6) % 6;
  while (t == kOngletDates && !ongletDatesVisible());
  SSTab1->setCurrentIndex(t);
}

// Choosing the oedometric type enables Check1 and ticks it, leaving the user to untick it; the
// elastic type unticks and disables it.
void Form3::typeCalcul() {
  const bool oedometrique = Option6->isChecked();
  const auto& largeurs = oedometrique ? kLargeursOedometrique : kLargeursElastique;
  GridAdapter a(Grid1);
  // Columns count from 1 and the widths from 0: column 5 takes largeurs[4], which is 500 or 1
  // twip.
  for (int c = 1; c <= 9; ++c) a.setColWidth(c, largeurs[static_cast<size_t>(c - 1)]);
  Check1->setEnabled(oedometrique);
  Check1->setChecked(oedometrique);
  // Needed although Check1 has a handler: setChecked() emits nothing when the tick does not
  // change, while the type may have.
  SSTab1->setTabVisible(kOngletDates, ongletDatesVisible());
}

void Form3::Combo1_Click() {
  std::vector<calvorin::MessageSaisie> messages;
  // The choice is tested against the stored data, so values typed but not yet validated do not
  // count. The corrected index goes back to the box before the messages appear.
  const int index = calvorin::corrigeSortie(Combo1->currentIndex(), donnees(), messages);
  Combo1->setCurrentIndex(index);
  montreMessages(messages);
}

// Validates first so that a load just typed can be drawn. The code is not looked at: after a
// refusal the view is still redrawn.
void Form3::marqueCharge() {
  Valider();
  actualise_3D(false);
}

// Describes the mark for the 3D view. The number is that of the stored load, not of the grid row,
// and without a positive one nothing is marked even with Check2 ticked. With Check2 ticked and
// stored load 7, marquee is true and numero is "7".
calvorin::ChargeMarquee Form3::chargeMarquee() const {
  calvorin::ChargeMarquee m;
  const int charge = chargeMarquee_->ligneStockee();
  m.marquee = Check2->isChecked() && charge > 0;
  m.avecPression = Check3->isChecked();
  m.numero = std::to_string(charge);
  return m;
}

}  // namespace gelva

/*
 * Shows the module's data in text fields and grids and stores them back only on validation. The
 * widgets are gathered into an EcranSartovine and a GrillesSartovine, and the Qt-free functions of
 * the module fill, check and read these: affecte goes from the data to the window, Valider from
 * the window to the data. The pending test reads through the same functions into text copies of
 * the grids. Construction has a fixed order, since the connections, captions and hints all need
 * the widgets that construit creates.
 */
#include "calc/sartovine/ui/form21.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "base/ui/named_widgets.h"
#include "base/ui/wrapping_tabs.h"
#include "base/ui/twips.h"
#include "base/ui/number_field.h"
#include "base/ui/utf8_text.h"
#include "calc/sartovine/section_sartovine.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "modules/ui/form19.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/tab_buttons.h"
#include "widgets/ui/tab_pages.h"
#include "widgets/ui/stored_rows.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/coherence_check.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva::sartovine {

namespace {

constexpr int kModule = moduleNumber(ModuleId::Sartovine);
constexpr int kLargeur = 7200, kHauteur = 6000;  // twips
constexpr int kHauteurEntetes = 425;
constexpr int kColonneNom = 1;  // of Grid1, the layers

// The grids: object name, size and the tab that holds them; Grid2 and Grid6 hold one record
// per column.
constexpr struct {
  // The entries follow the grid numbers: grilles_ is filled in this order, and metEntetes and
  // Valider convert between an index and a grid number by 1. The sizes count the heading row or
  // column, so 51 rows hold 50 records.
  const char* nom;
  int lignes, colonnes;
} kGrilles[] = {{"Grid1", 51, 5}, {"Grid2", 4, 51}, {"Grid3", 101, 8}, {"Grid4", 52, 6}, {"Grid5", 51, 4}, {"Grid6", 2, 251}};

// The four buttons at the foot of each tab.
constexpr std::array<TabFootButtons, Form21::kNbOnglets> kBoutons{{
    {"Command12", "Command9", "Command11", "Command10"},
    {"Command1", "Command4", "Command2", "Command3"},
    {"Command5", "Command8", "Command6", "Command7"},
    {"Command13", "Command16", "Command14", "Command15"},
    {"Command17", "Command20", "Command18", "Command19"},
    {"Command21", "Command24", "Command22", "Command23"},
    {"Command41", "Command38", "Command40", "Command39"},
}};

// The strings are the object names given in construit, so a widget renamed there must be renamed
// here as well. A widget without an entry, such as Check2, keeps its built-in text.
const CaptionSetting kCaptions[] = {
    {1038, "Form21"},    {428, "Frame6"},    {429, "Check1"},    {430, "Frame9"},    {431, "Label8"},
    {432, "SSTab1", CaptionProperty::Tab, 5},  {433, "Frame7"},  {434, "SSTab1", CaptionProperty::Tab, 6},
    {239, "Frame1"},     {305, "Frame2"},    {308, "Option1"},   {309, "Option2"},
    {256, "SSTab1", CaptionProperty::Tab, 0},  {315, "SSTab1", CaptionProperty::Tab, 1},
    {40, "Command32"},   {20, "Command26"},  {20, "Command28"},  {372, "Command29"}, {401, "Command31"},
    {20, "Command27"},   {20, "Command25"},  {422, "Label6"},    {423, "Frame8"},    {424, "Frame5"},
    {425, "SSTab1", CaptionProperty::Tab, 2},  {426, "Frame3"},  {427, "Frame4"},
    {435, "SSTab1", CaptionProperty::Tab, 3},  {436, "SSTab1", CaptionProperty::Tab, 4},
    {263, "Command11"},  {263, "Command2"},  {263, "Command6"},  {263, "Command14"}, {263, "Command18"},
    {263, "Command22"},  {263, "Command40"}, {264, "Command10"}, {264, "Command3"},  {264, "Command7"},
    {264, "Command15"},  {264, "Command19"}, {264, "Command23"}, {264, "Command39"}, {34, "Command9"},
    {34, "Command4"},    {34, "Command8"},   {34, "Command16"},  {34, "Command20"},  {34, "Command24"},
    {34, "Command38"},   {108, "Command12"}, {108, "Command1"},  {108, "Command5"},  {108, "Command13"},
    {108, "Command17"},  {108, "Command21"}, {108, "Command41"},
};

// The foot buttons of tab 6 have no hint.
const StatusHint kHints[] = {
    {"Command12", 671}, {"Command1", 671},  {"Command5", 671},  {"Command13", 671}, {"Command17", 671},
    {"Command21", 671}, {"Command9", 669},  {"Command4", 669},  {"Command8", 669},  {"Command16", 669},
    {"Command20", 669}, {"Command24", 669}, {"Command11", 672}, {"Command2", 672},  {"Command6", 672},
    {"Command14", 672}, {"Command18", 672}, {"Command22", 672}, {"Command10", 668}, {"Command3", 668},
    {"Command7", 668},  {"Command15", 668}, {"Command19", 668}, {"Command23", 668}, {"Command25", 714},
    {"Command26", 714}, {"Command27", 714}, {"Command28", 714}, {"Command29", 715}, {"Command31", 694},
    {"Command32", 716}, {"Frame1", 681},    {"Grid1", 622},     {"Grid2", 622},     {"Grid3", 622},
    {"Grid4", 622},     {"Grid5", 622},     {"Grid6", 622},
};
// Frames whose hints are messages, not interface texts.
constexpr struct {
  const char* cadre;
  int message;
} kIndicesMessages[] = {{"Frame2", 92}, {"Frame3", 93}, {"Frame4", 94}, {"Frame8", 95}};

// The help figures: button, picture, window width and height (twips).
constexpr struct {
  // A pointer to member, because the table exists before any window does; connecte resolves it
  // against its own window.
  QPushButton* Form21::*bouton;
  const char* image;
  int largeur, hauteur;
} kFigures[] = {{&Form21::Command25, "aide/vyk1.svg", 6825, 4875},
                {&Form21::Command26, "aide/vyk1.svg", 6825, 4875},
                {&Form21::Command27, "aide/vyk2.svg", 4020, 4875},
                {&Form21::Command28, "aide/vyk3.svg", 4965, 3495}};

// The number fields and the labels that name them.
constexpr struct {
  // The title, Text1, is left out because it is free text and not a number.
  QLineEdit* Form21::*champ;
  const char* libelle;
} kChampsNombres[] = {{&Form21::Text2, "Label1"}, {&Form21::Text3, "Label2"}, {&Form21::Text4, "Label3"},
                      {&Form21::Text5, "Label4"}, {&Form21::Text6, "Label5"}, {&Form21::Text7, "Label6"}};

std::string texte(const QLineEdit* e) { return e->text().toStdString(); }

// The hint texts of kIndicesMessages, kept for the hints that point at them.
std::array<QByteArray, std::size(kIndicesMessages)>& textesIndices() {
  // Static storage keeps the characters alive after the constructor returns; with a local array
  // the pointers handed to installStatusHints would dangle.
  static std::array<QByteArray, std::size(kIndicesMessages)> textes;
  return textes;
}

}  // namespace

Form21::Form21() : ModuleWindow(ModuleId::Sartovine) {
  Session& s = Session::instance();
  construit();
  connecte();

  // Loading: the advanced box hidden and off, the results off until a calculation, the
  // detached nodes' tab hidden until the box shows it.
  section().Fichier_Resultat_Avance.clear();
  // Check1 starts unticked, so no toggled signal comes to hide this tab and it has to be done by
  // hand.
  SSTab1->setTabVisible(kOngletNoeuds, false);
  Check2->hide();
  boutonsResultats(false);
  for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) t->clear();
  Option1->setChecked(true);
  GridAdapter(Grid1).setColWidth(1, 2000);
  GridAdapter(Grid1).setColWidth(3, 1000);
  for (int c = 0; c < Grid2->columnCount(); ++c) GridAdapter(Grid2).setColWidth(c, 1000);

  // The layer count is read through a lambda at each call, so it follows the data when a
  // validation changes it.
  s.soilDatabase().setLayerGrid(kModule, {Grid1, [] { return 0; }, [this] { return donnees().Nb_Couches_Sartovine; }});
  // The captions go first because they replace the text of Label8, whose runs of blanks are turned
  // into line breaks just after.
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  // The note's two sentences, laid out apart as their blanks meant.
  if (auto* note = findChild<QLabel*>("Label8"))
    note->setText(note->text().replace(QRegularExpression(" {2,}"), "\n"));
  installStatusHints(this, kHints);
  for (size_t k = 0; k < std::size(kIndicesMessages); ++k) {
    textesIndices()[k] = s.TabERR(kIndicesMessages[k].message).toUtf8();
    // These hints carry their text directly, with 0 where the others have an interface text
    // number.
    const StatusHint indice[] = {{kIndicesMessages[k].cadre, 0, textesIndices()[k].constData()}};
    installStatusHints(this, indice);
  }
  // The advanced box only picks the table shown.
  watchDataEdits({Command31, Check2}, {Check2});
  suitLignesStockees(this);
  SSTab1->setCurrentIndex(0);
}

Form21::~Form21() = default;

// The result can be null when the window is not open, so callers test it, as Courbes_Sartovine
// does before disabling the window.
Form21* Form21::loaded() { return Session::instance().windowAs<Form21>("Form21"); }

// Creates the widgets and their layouts, with French texts that the captions later replace. The
// layouts give the widgets their Qt parents, which is why the destructor has nothing to delete.
void Form21::construit() {
  resize(twips::size(kLargeur, kHauteur));
  auto* racine = new QVBoxLayout(this);
  SSTab1 = nomme(new WrappingTabs, "SSTab1");
  racine->addWidget(SSTab1);
  const char* titres[] = {"Paramètres généraux",   "Caractéristiques couches de sol",
                          "Charges sur le sol",    "Définition de la poutre",
                          "Chargement aux noeuds", "Décollement des noeuds",
                          "Chargement sur les segments et Calcul"};
  // The titles, the rows of kBoutons and the wrap-around in changeOnglet all rely on the same
  // number of tabs, so a tab added in one place alone fails to compile here.
  static_assert(std::size(titres) == kNbOnglets);
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);
  // Only the first grid is a layer grid, told which column holds the names; the others are plain
  // data grids.
  for (size_t k = 0; k < std::size(kGrilles); ++k)
    grilles_[k] = k == 0 ? makeLayerGrid(kGrilles[k].nom, kGrilles[k].lignes, kGrilles[k].colonnes, kColonneNom)
                         : makeDataGrid(kGrilles[k].nom, kGrilles[k].lignes, kGrilles[k].colonnes);
  // The named members and grilles_ point to the same widgets: code about one grid uses its name,
  // loops over all six use the array.
  Grid1 = grilles_[0];
  Grid2 = grilles_[1];
  Grid3 = grilles_[2];
  Grid4 = grilles_[3];
  Grid5 = grilles_[4];
  Grid6 = grilles_[5];

  // Tab 0: title, subdivisions, print type.
  auto* frame1 = cadre("Frame1", "Titre");
  Text1 = boite("Text1");
  (new QVBoxLayout(frame1))->addWidget(Text1);
  auto* frame8 = cadre("Frame8", "Subdivision de la poutre en éléments pour l'édition des résultats");
  auto* h8 = new QHBoxLayout(frame8);
  Text7 = boite("Text7");
  h8->addWidget(libelle("Label6", "Nombre de subdivision :"));
  h8->addWidget(Text7);
  h8->addStretch();
  auto* frame2 = cadre("Frame2", "Type d'impression ");
  Option1 = option("Option1", "Normale");
  Option2 = option("Option2", "Détaillée");
  auto* h2 = new QHBoxLayout(frame2);
  h2->addWidget(Option1);
  h2->addWidget(Option2);
  // The casts give the braced list one element type, without which the loop could not deduce it.
  for (QWidget* w : {static_cast<QWidget*>(frame1), static_cast<QWidget*>(frame8), static_cast<QWidget*>(frame2)})
    corps[0]->addWidget(w);
  corps[0]->addStretch();

  // Tab 1: the layers.
  corps[1]->addWidget(Grid1);

  // Tab 2: the other loaded surfaces.
  auto* frame5 = cadre("Frame5", "Surfaces chargées autres que celles représentant la poutre");
  auto* v5 = new QVBoxLayout(frame5);
  v5->addWidget(Grid3);
  Command32 = bouton("Command32", "Chargements courants automatiques");
  Command26 = bouton("Command26", "Figure d'aide");
  auto* h5 = new QHBoxLayout;
  h5->addWidget(Command32);
  h5->addStretch();
  h5->addWidget(Command26);
  v5->addLayout(h5);
  corps[2]->addWidget(frame5);

  // Tab 3: the beam's axis frame and its segments.
  auto* frame3 = cadre("Frame3", "Définition du repère d'axe de la poutre");
  auto* g3 = new QGridLayout(frame3);
  Text2 = boite("Text2");
  Text3 = boite("Text3");
  Text4 = boite("Text4");
  Text5 = boite("Text5");
  Text6 = boite("Text6");
  const struct {
    QLineEdit* champ;
    const char *nom, *libelle, *unite, *nomUnite;
  } axe[] = {{Text2, "Label1", "XP :", "(m)", "Label9"},    {Text3, "Label2", "YP :", "(m)", "Label10"},
             {Text4, "Label3", "ZP :", "(m)", "Label11"},   {Text5, "Label4", "Thêta :", "(°)", "Label12"},
             {Text6, "Label5", "DLY :", "(m)", "Label13"}};
  // The position in the table is the row in the frame: label, field and unit take columns 0, 1 and
  // 2, and the help button then spans the five rows in column 3.
  for (int k = 0; k < 5; ++k) {
    g3->addWidget(libelle(axe[k].nom, QString::fromUtf8(axe[k].libelle)), k, 0);
    g3->addWidget(axe[k].champ, k, 1);
    g3->addWidget(libelle(axe[k].nomUnite, QString::fromUtf8(axe[k].unite)), k, 2);
  }
  Command25 = bouton("Command25", "Figure d'aide");
  g3->addWidget(Command25, 0, 3, 5, 1, Qt::AlignRight | Qt::AlignVCenter);
  auto* frame4 = cadre("Frame4", "Longueurs (dans le repère local de la poutre) et Produits d'Inertie");
  (new QVBoxLayout(frame4))->addWidget(Grid2);
  corps[3]->addWidget(frame3);
  corps[3]->addWidget(frame4);

  // Tab 4: nodal loads and the detached-node switch.
  auto* frame6 = cadre("Frame6", "Chargement sur les noeuds");
  auto* v6 = new QVBoxLayout(frame6);
  v6->addWidget(Grid4);
  // This box sits on tab 4 but governs tab 5, which is visible only while it is ticked.
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Décollement des noeuds")), "Check1");
  Command27 = bouton("Command27", "Figure d'aide");
  auto* h6 = new QHBoxLayout;
  h6->addWidget(Check1);
  h6->addStretch();
  h6->addWidget(Command27);
  v6->addLayout(h6);
  corps[4]->addWidget(frame6);

  // Tab 5: the detached nodes.
  auto* frame9 = cadre("Frame9", "Définition des noeuds décollés");
  auto* v9 = new QVBoxLayout(frame9);
  v9->addWidget(Grid6);
  auto* note = libelle("Label8",
                       "Introduire uniquement dans le tableau ci-dessus les numéros des noeuds présentant un "
                       "décollement.\nLes autres noeuds seront automatiquement considérés comme non décollés.");
  note->setWordWrap(true);
  v9->addWidget(note);
  // The grid has only two rows, so it is kept to four row heights and the stretch below takes the
  // rest of the page.
  Grid6->setMaximumHeight(4 * Grid6->rowHeight(1));
  corps[5]->addWidget(frame9);
  corps[5]->addStretch();

  // Tab 6: trapezoidal loads and the calculation.
  auto* frame7 = cadre("Frame7", "Chargement trapézoidal");
  (new QVBoxLayout(frame7))->addWidget(Grid5);
  corps[6]->addWidget(frame7);
  Command29 = bouton("Command29", "Calculer");
  Command31 = bouton("Command31", "Afficher les Résultats");
  Command28 = bouton("Command28", "Figure d'aide");
  Check2 = nomme(new QCheckBox(QString::fromUtf8("avancé")), "Check2");
  auto* h7 = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(Command29), static_cast<QWidget*>(Command31), static_cast<QWidget*>(Check2)})
    h7->addWidget(w);
  h7->addStretch();
  h7->addWidget(Command28);
  corps[6]->addLayout(h7);

  addTabButtons(this, corps, kBoutons,
                {[this](int) { valideEtRedessine(); },
                 [this] {
                   // Emptying comes first because affecte leaves the cells beyond the data as they
                   // are: with 3 stored layers, a fourth row typed by the user would otherwise
                   // stay on screen.
                   remplitCommeStocke(this, [this] {
                     nettoyer();
                     affecte();
                   });
                   offreResultats();
                 },
                 [this](int, int sens) { changeOnglet(sens); }});
  numberFields({Text2, Text3, Text4, Text5, Text6, Text7});
}

void Form21::connecte() {
  // A double click on a tab does the same as the validation button at its foot.
  connect(SSTab1->tabBar(), &QTabBar::tabBarDoubleClicked, this, [this] { valideEtRedessine(); });
  // The box shows or hides the detached nodes' tab; the nodes leave the data only at the next
  // validation, so "Annuler" still brings them back.
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { SSTab1->setTabVisible(kOngletNoeuds, on); });
  // clicked comes only from the user, whereas toggled, used for Check1, also comes from
  // setChecked. That lets montreEcran bring the detached nodes' tab into step when it fills the
  // window, while setting Check2 from code does not run its handler.
  connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
  // Only the name column opens the choice of a database layer, and row 0 is excluded because it
  // holds the headings.
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    if (col == kColonneNom && row > 0) ouvreChoixCouche(kModule, Grid1, row, col);
  });
  connect(Command29, &QPushButton::clicked, this, [this] { Command29_Click(); });
  connect(Command31, &QPushButton::clicked, this, [this] { Command31_Click(); });
  connect(Command32, &QPushButton::clicked, this, [this] { Command32_Click(); });
  for (const auto& f : kFigures)
    connect(this->*f.bouton, &QPushButton::clicked, this, [this, f] {
      Form19::affiche(f.image, twips::size(f.largeur, f.hauteur), this);
    });
  // Without this filter, eventFilter would not see the keys pressed on the button.
  Command29->installEventFilter(this);
}

// The project must hold a SARTOVINE section, as the pointer is dereferenced directly. The data
// belong to the project and not to the window, so a const method can still hand out a reference
// that allows changes.
SectionSartovine& Form21::section() const {
  return *Session::instance().projet.sectionAs<SectionSartovine>(ModuleId::Sartovine);
}

DonneesSartovine& Form21::donnees() const { return section().donnees(); }

// A snapshot of the fields as typed, with no number read yet. Option1 needs no member of its own,
// being the opposite of Option2.
EcranSartovine Form21::ecran() const {
  EcranSartovine e;
  e.Text1 = texte(Text1);
  e.Text2 = texte(Text2);
  e.Text3 = texte(Text3);
  e.Text4 = texte(Text4);
  e.Text5 = texte(Text5);
  e.Text6 = texte(Text6);
  e.Text7 = texte(Text7);
  e.Option2 = Option2->isChecked();
  e.Check1 = Check1->isChecked();
  return e;
}

// The reverse of ecran. The print type is set by ticking one of the two radio buttons, since Qt
// does not let the ticked button of an exclusive group be unticked directly.
void Form21::montreEcran(const EcranSartovine& e) {
  const std::pair<QLineEdit*, const std::string*> champs[] = {{Text1, &e.Text1}, {Text2, &e.Text2}, {Text3, &e.Text3},
                                                              {Text4, &e.Text4}, {Text5, &e.Text5}, {Text6, &e.Text6},
                                                              {Text7, &e.Text7}};
  for (const auto& [champ, valeur] : champs) champ->setText(q(*valeur));
  (e.Option2 ? Option2 : Option1)->setChecked(true);
  // When this changes the state, the toggled signal shows or hides the detached nodes' tab.
  Check1->setChecked(e.Check1);
}

void Form21::metEntetes() {
  for (size_t k = 0; k < grilles_.size(); ++k) {
    QTableWidget* g = grilles_[k];
    // Indices 1 and 5 are Grid2 and Grid6, with one record per column. Their headings run down
    // column 0, so Grid2 asks for 4 headings, its row count, where Grid1 asks for 5, its column
    // count.
    const bool colonnes = k == 1 || k == 5;
    // A missing or short template leaves the headings it lacks empty, said once.
    const auto entetes = gridHeadings(this, "szo", static_cast<int>(k + 1),
                                      static_cast<size_t>(colonnes ? g->rowCount() : g->columnCount()));
    GridAdapterTexts t{GridAdapter(g)};
    if (colonnes) ecritEntetesColonnes(t, entetes.headings);
    // The last nodal load has no number.
    else ecritEntetesLignes(t, entetes.headings, k == 3 ? kMaxChargesNoeuds - 1 : g->rowCount() - 1);
  }
}

GridBundle<GrillesSartovine, 6> Form21::grillesEcran() const {
  return GridBundle<GrillesSartovine, 6>(grilles_);
}

void Form21::affecte() {
  for (QTableWidget* g : {Grid3, Grid4, Grid5}) g->setRowHeight(0, twips::px(kHauteurEntetes));
  GridAdapter(Grid4).setColWidth(0, 300);
  for (int c = 3; c <= 5; ++c) GridAdapter(Grid4).setColWidth(c, 750);
  metEntetes();
  auto g = grillesEcran();
  // Starts from the current fields and not from an empty record, because the filling leaves Check1
  // alone when the data have no detached nodes, and montreEcran then writes that value back.
  EcranSartovine e = ecran();
  // The namespace is needed: inside the class, the member of the same name hides the free
  // function.
  sartovine::affecte(donnees(), Session::instance().projet.Base, e, g);
  montreEcran(e);
}

// Empties the grids on screen only. The stored data are not touched, so affecte can bring them
// back.
void Form21::nettoyer() {
  auto g = grillesEcran();
  sartovine::nettoyer(g);
  Session::instance().Grille_Courante = Grid6;
}

// Checks the window and stores it, returning the code that is also left in Code_Erreur_Saisie, 0
// on success. The grid check and the field check return before anything is written to the data;
// the value checks come after the write. The result buttons are turned off first, so they stay off
// after a refusal too.
int Form21::Valider() {
  Session& s = Session::instance();
  boutonsResultats(false);
  auto g = grillesEcran();
  const ResultatVerifier v = Verifier(g, ecran());
  if (v.code != kSaisieOk) {
    // lieu.grille counts from 1 and grilles_ from 0, so grid 3 is grilles_[2].
    const LieuFauteGrille lieu = lieuFauteGrille(v.code);
    showGridFault(this, SSTab1, lieu.onglet, grilles_[static_cast<size_t>(lieu.grille - 1)], v.faute,
                  {{lieu.message, {}}});
    s.Code_Erreur_Saisie = v.code;
    return v.code;
  }
  // The fields as typed, before anything is stored: one that is not wholly a number is refused,
  // not read as its leading digits. An empty axis value has its own check, an empty subdivision
  // count stands for 1.
  if (refuseFaultyFields(this, champsVerifies())) return s.Code_Erreur_Saisie = kValeurInvalide;
  // The lambda both writes the data and judges them: its code is known only once litEcran has run.
  const int code = stockeSiAccepte(
      [&] {
        Controle_Coherence(kModule, v.comptes.couches);
        // The coherence answers may have changed the grid and the database: read both afresh.
        litEcran(donnees(), ecran(), g, v.comptes, s.projet.Base);
        // These checks work on the stored data and not on the window, and they also set the beam's
        // element count, so they must follow litEcran.
        const ResultatSaisie r = Controles_generaux(donnees());
        showRangeFaults(this, r);
        return r.code;
      },
      donnees());
  return s.Code_Erreur_Saisie = code;
}

// Pairs each number field with the label that names it. Valider and lit both use this list, so a
// field added to kChampsNombres is checked on validation and in the pending test alike.
std::vector<NumberFieldCheck> Form21::champsVerifies() const {
  std::vector<NumberFieldCheck> verifies;
  for (const auto& c : kChampsNombres) verifies.push_back({this->*c.champ, {}, findChild<QLabel*>(c.libelle), true});
  return verifies;
}

// Makes one of two readings without touching the stored data. With donneesAffichees, the data are
// first laid out in text grids by sartovine::affecte and then read back; otherwise the window's
// own cells are read. Both go through Verifier and litEcran, so the two results have the same
// form.
ModuleWindow::Lecture Form21::lit(bool donneesAffichees, EcranSartovine& e, soildb::BaseSols& base) const {
  GridBundle<GrillesSartovine, 6, modules::TextGrid> copies(grilles_, !donneesAffichees);
  return litGrilles<SectionSartovine>(
      copies, donneesAffichees, [&](GrillesSartovine& g) { sartovine::affecte(donnees(), base, e, g); },
      [&](const GrillesSartovine& g) -> std::optional<ResultatVerifier> {
        ResultatVerifier v = Verifier(g, e);
        // holdsRefusedText looks at the live fields and not at e, so it has a meaning only when
        // the window itself is being read. A fault in either check gives no reading at all.
        if (v.code != kSaisieOk || (!donneesAffichees && holdsRefusedText(champsVerifies()))) return std::nullopt;
        return v;
      },
      [&](DonneesSartovine& d, const GrillesSartovine& g, const ResultatVerifier& v) {
        // Writes to the record it is handed, not to donnees(), and looks the layer names up in the
        // caller's base.
        litEcran(d, e, g, v.comptes, base);
      });
}

// Passes on the current fields together with lit, whose flag chooses between the stored data and
// the window.
bool Form21::pending() const {
  return pendingOf(ecran(), [this](bool a, EcranSartovine& e, soildb::BaseSols& b) { return lit(a, e, b); });
}

void Form21::selectFirstTab() { SSTab1->setCurrentIndex(0); }

// The scene is redrawn whatever the code, while the final notice is given only after an accepted
// validation.
void Form21::valideEtRedessine() {
  const int code = Valider();
  actualise_3D(false);
  if (code == 0) ditSiHorsProjet();
}

// Steps to the next visible tab in the direction sens, going round at both ends. Adding kNbOnglets
// keeps the remainder from being negative: from tab 0 with sens = -1, (0 - 1 + 7) % 7 = 6. With
// the detached nodes hidden, going forward from tab 4 passes over 5 and stops at 6. The loop needs
// at least one visible tab to end.
void Form21::changeOnglet(int sens) {
  int t = SSTab1->currentIndex();
  do t = (t + sens + kNbOnglets) % kNbOnglets;
  while (!SSTab1->isTabVisible(t));
  SSTab1->setCurrentIndex(t);
}

// The two go together, as the advanced box only chooses which result table the button shows.
void Form21::boutonsResultats(bool actifs) {
  Command31->setEnabled(actifs);
  Check2->setEnabled(actifs);
}

bool Form21::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+Alt+G on "Calculer" reveals the advanced box, for good while the window lives.
  if (watched == Command29 && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<const QKeyEvent*>(event);
    // The mask drops the other modifiers, such as the keypad flag. Shift is kept but not tested,
    // so the keys work with or without it.
    const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (k->key() == Qt::Key_G && (mods & Qt::ControlModifier) && (mods & Qt::AltModifier)) Check2->show();
  }
  // The key is not consumed above; the base class decides what becomes of the event.
  return ModuleWindow::eventFilter(watched, event);
}

}  // namespace gelva::sartovine

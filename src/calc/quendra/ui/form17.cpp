#include "calc/quendra/ui/form17.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/wrapping_tabs.h"
#include "base/ui/twips.h"
#include "calc/quendra/assistant_quendra.h"
#include "calc/quendra/section_quendra.h"
#include "calc/quendra/ui/calcul_quendra.h"
#include "calc/quendra/ui/form32.h"
#include "calc/quendra/ui/form33.h"
#include "calc/quendra/ui/form35.h"
#include "calc/quendra/ui/messages_quendra.h"
#include "calc/quendra/saisie_quendra.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/run_save.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "frame/ui/status_hints.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "modules/ui/calculation_start.h"
#include "modules/ui/form19.h"
#include "modules/ui/form58.h"
#include "widgets/filled_rows.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/marked_row.h"
#include "widgets/ui/tab_buttons.h"
#include "widgets/ui/tab_pages.h"
#include "widgets/ui/stored_rows.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/scene_refresh.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

constexpr int kModule = moduleNumber(ModuleId::Quendra);
constexpr int kLargeur = 6405, kHauteur = 5535;
constexpr int kHauteurEntetes = 425, kLargeurColonne0 = 300;
constexpr int kModuleHaliko = moduleNumber(ModuleId::Haliko), kModuleJoraven = moduleNumber(ModuleId::Joraven);

// Widths of Grid2's columns 0..9 in the reduced and the extended view (twips; 1 hides).
constexpr std::array<int, 10> kLargeursReduit{300, 1, 1, 1, 1, 1, 1, 1, 1, 500};
constexpr std::array<int, 10> kLargeursEtendu{300, 750, 1050, 1050, 1050, 1050, 1050, 1050, 600, 500};

constexpr std::array<TabFootButtons, Form17::kNbOnglets> kBoutons{{
    {"Command2", "Command24", "Command18", "Command1"},
    {"Command5", "Command3", "Command4", "Command6"},
    {"Command10", "Command8", "Command9", "Command11"},
    {"Command14", "Command12", "Command13", "Command15"},
    {"Command19", "Command16", "Command17", "Command20"},
    {"Command23", "Command21", "Command22", "Command25"},
}};

// The window's caption has an entry of its own: 183 is also the module's bare name, "Quendra".
constexpr int kTexteFenetre = 1052;

const CaptionSetting kCaptions[] = {
    {kTexteFenetre, "Form17"},    {383, "Frame2"},    {385, "Command30"}, {386, "Frame3"},    {387, "Frame4"},
    {388, "Command29"}, {389, "Label3"},    {390, "Check1"},    {391, "Label5"},    {239, "Frame1"},
    {256, "SSTab1", CaptionProperty::Tab, 0}, {392, "SSTab1", CaptionProperty::Tab, 1},
    {393, "SSTab1", CaptionProperty::Tab, 2}, {394, "SSTab1", CaptionProperty::Tab, 3},
    {395, "SSTab1", CaptionProperty::Tab, 4}, {396, "SSTab1", CaptionProperty::Tab, 5},
    {372, "Command26"}, {401, "Command27"}, {346, "Label2"},    {398, "Option1"},   {399, "Option2"},
    {263, "Command18"}, {263, "Command4"},  {263, "Command9"},  {263, "Command13"}, {263, "Command17"},
    {263, "Command22"}, {264, "Command1"},  {264, "Command6"},  {264, "Command11"}, {264, "Command15"},
    {264, "Command20"}, {264, "Command25"}, {34, "Command24"},  {34, "Command3"},   {34, "Command8"},
    {34, "Command12"},  {34, "Command16"},  {34, "Command21"},  {108, "Command2"},  {108, "Command5"},
    {108, "Command10"}, {108, "Command14"}, {108, "Command19"}, {108, "Command23"},
};
constexpr int kTexteSchema = 384;

const StatusHint kHints[] = {
    {"Command1", 668},  {"Command6", 668},  {"Command11", 668}, {"Command15", 668}, {"Command20", 668},
    {"Command25", 668}, {"Command24", 669}, {"Command3", 669},  {"Command8", 669},  {"Command12", 669},
    {"Command16", 669}, {"Command21", 669}, {"Command2", 671},  {"Command5", 671},  {"Command10", 671},
    {"Command14", 671}, {"Command19", 671}, {"Command23", 671}, {"Command18", 672}, {"Command4", 672},
    {"Command9", 672},  {"Command13", 672}, {"Command17", 672}, {"Command22", 672}, {"Grid1", 622},
    {"Grid2", 622},     {"Grid3", 622},     {"Grid4", 622},     {"Grid5", 622},     {"Frame1", 681},
    {"Frame2", 683},    {"SSTab1", 690},    {"Command26", 693}, {"Command27", 694},
};

// Help figures: our drawings, and the window size each is shown in (twips).
struct Figure {
  const char* image;
  int largeur, hauteur;
};
constexpr Figure kFigures[] = {{"prive/qnd1.svg", 6330, 4905}, {"prive/qnd2.svg", 4740, 3930}};

std::string texte(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

Form17::Form17() : ModuleWindow(ModuleId::Quendra) {
  Session& s = Session::instance();
  setWindowTitle(QString::fromUtf8("QUENDRA - Calcul d'une fondation sur groupement de pieux"));
  resize(twips::size(kLargeur, kHauteur));
  auto* racine = new QVBoxLayout(this);
  SSTab1 = nomme(new WrappingTabs, "SSTab1");
  racine->addWidget(SSTab1);

  const char* titres[] = {"Paramètres généraux", "Géométrie des pieux", "Propriétés des pieux",
                          "Raideurs : Efforts à l'origine", "Raideurs : Déplacements à l'origine",
                          "Efforts extérieurs et Calcul"};
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);

  // Tab 0: title and reference level.
  auto* frame1 = cadre("Frame1", "Titre");
  Text1 = boite("Text1");
  (new QVBoxLayout(frame1))->addWidget(Text1);
  auto* frame2 = cadre("Frame2", QString::fromUtf8("Cote supérieure des pieux"));
  auto* h2 = new QHBoxLayout(frame2);
  Text2 = numberField(boite("Text2"));
  h2->addWidget(libelle("Label2", QString::fromUtf8("Cote de référence :")));
  h2->addWidget(Text2);
  corps[0]->addWidget(frame1);
  corps[0]->addWidget(frame2);
  corps[0]->addStretch();

  // Tab 1: geometry and the help figures.
  Grid1 = nouvelleGrille("Grid1", 7);
  corps[1]->addWidget(Grid1);
  Command7 = bouton("Command7", QString::fromUtf8("Schéma d'aide 1"));
  Command28 = bouton("Command28", QString::fromUtf8("Schéma d'aide 2"));
  auto* hFigures = new QHBoxLayout;
  hFigures->addWidget(Command7);
  hFigures->addWidget(Command28);
  hFigures->addStretch();
  corps[1]->addLayout(hFigures);

  // Tab 2: properties, the selected pile, the view and the assistants.
  Grid2 = nouvelleGrille("Grid2", 10);
  Label3 = libelle("Label3", QString::fromUtf8("Double-cliquer sur la cellule (Famille,Numéro du pieu) pour définir "
                                               "la famille d'appartenance du pieu."));
  Label3->setWordWrap(true);
  auto* hGrid2 = new QHBoxLayout;
  hGrid2->addWidget(Grid2);
  auto* cote = new QVBoxLayout;
  auto* frame3 = cadre("Frame3", QString::fromUtf8("Pieu n°"));
  Label1 = libelle("Label1", "");
  (new QVBoxLayout(frame3))->addWidget(Label1);
  auto* frame4 = cadre("Frame4", "Tableau");
  Option1 = nomme(new QRadioButton(QString::fromUtf8("Réduit")), "Option1");
  Option2 = nomme(new QRadioButton(QString::fromUtf8("Etendu")), "Option2");
  auto* v4 = new QVBoxLayout(frame4);
  v4->addWidget(Option1);
  v4->addWidget(Option2);
  cote->addWidget(frame3);
  cote->addWidget(frame4);
  cote->addWidget(Label3);
  cote->addStretch();
  hGrid2->addLayout(cote);
  corps[2]->addLayout(hGrid2);
  Command29 = bouton("Command29", QString::fromUtf8("Assistant manuel pour propriétés des pieux"));
  Command30 = bouton("Command30", QString::fromUtf8("Assistant automatique pour propriétés des pieux"));
  corps[2]->addWidget(Command29);
  corps[2]->addWidget(Command30);

  // Tabs 3 and 4: the values at the origin; tab 4 on request.
  Grid3 = nouvelleGrille("Grid3", 7);
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Avancé >>")), "Check1");
  corps[3]->addWidget(Grid3);
  corps[3]->addWidget(Check1);
  Grid4 = nouvelleGrille("Grid4", 7);
  corps[4]->addWidget(Grid4);
  // A pile's properties and stiffnesses stand on its row of the pile grid.
  for (QTableWidget* g : {Grid2, Grid3, Grid4}) GridProtocol::of(Grid1)->lieVoisine(g);

  // Tab 5: loads, the case shown, calculation and results.
  Grid5 = nouvelleGrille("Grid5", 7);
  corps[5]->addWidget(Grid5);
  auto* hCas = new QHBoxLayout;
  Label4 = libelle("Label4", "1");
  hCas->addWidget(libelle("Label5", QString::fromUtf8("Visualiser la charge :")));
  hCas->addWidget(Label4);
  hCas->addStretch();
  corps[5]->addLayout(hCas);
  Command26 = bouton("Command26", "Calculer");
  Command27 = bouton("Command27", QString::fromUtf8("Résultats"));
  auto* hCalcul = new QHBoxLayout;
  hCalcul->addWidget(Command26);
  hCalcul->addWidget(Command27);
  corps[5]->addLayout(hCalcul);

  addTabButtons(this, corps, kBoutons,
                {[this](int t) { valideEtRedessine(t == 2); },
                 [this] {
                   remplitCommeStocke(this, [this] {
                     nettoyer();
                     affecte();
                   });
                   offreResultats();
                 },
                 [this](int, int sens) { changeOnglet(sens); }});

  connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) vue(false);
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) vue(true);
  });
  connect(Check1, &QCheckBox::clicked, this, [this] { SSTab1->setTabVisible(kOngletAvance, Check1->isChecked()); });
  connect(Grid2, &QTableWidget::cellClicked, this, [this](int row, int) { Grid2_Click(row); });
  connect(Grid2, &QTableWidget::currentCellChanged, this, [this](int row, int) { pieuChoisi(row); });
  // The label names the chosen pile's row wherever inserts, deletes and Annuler move it.
  connect(Grid2->model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
    if (o == Qt::Vertical) montrePieuChoisi();
  });
  // The case shown is the row clicked, followed wherever rows move it; the click alone does not
  // redraw the 3D view.
  casMarque_ = new LigneMarquee(Grid5, Label4, 1);
  connect(Grid5, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (row >= 1) casMarque_->marque(row);
  });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    if (row >= 1 && col == quendra::kColonneLiaison) ouvreLiaison(row);
  });
  connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    if (row >= 1 && col == quendra::kColonneFamille) ouvreFamille(row);
  });
  connect(Command26, &QPushButton::clicked, this, [this] { Command26_Click(); });
  connect(Command27, &QPushButton::clicked, this, [this] { Command27_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { figure(0); });
  connect(Command28, &QPushButton::clicked, this, [this] { figure(1); });
  connect(Command29, &QPushButton::clicked, this, [this] { Command29_Click(); });
  connect(Command30, &QPushButton::clicked, this, [this] { Command30_Click(); });

  // Loading: reduced view, tab 4 hidden, results off.
  Text1->clear();
  Option1->setChecked(true);
  vue(false);
  Check1->setChecked(false);
  SSTab1->setTabVisible(kOngletAvance, false);
  Command27->setEnabled(false);
  if (donnees().Nb_Pieux_Quendra == 0) donnees().Cote_Reference_Quendra = std::string(1, '0');

  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  Command7->setText(s.TabTXT(kTexteSchema) + " 1");
  Command28->setText(s.TabTXT(kTexteSchema) + " 2");
  installStatusHints(this, kHints);
  // The case shown and the view of Grid2 change nothing the results depend on.
  watchDataEdits({Command27}, {Option1, Option2, Check1});
  suitLignesStockees(this);
}

Form17::~Form17() {
  if (form32_) form32_->close();
  if (form33_) form33_->close();
  if (form35_) form35_->close();
}

QTableWidget* Form17::nouvelleGrille(const char* name, int cols) {
  auto* grid = new QTableWidget;
  grid->setObjectName(QString::fromLatin1(name));
  GridProtocol* protocol = setupDataGrid(grid, quendra::kLignesGrille, cols);
  grid->setRowHeight(0, twips::px(kHauteurEntetes));
  GridAdapter a(grid);
  a.setColWidth(0, kLargeurColonne0);
  const int k = name[4] - '1';
  // Column 6 of Grid1 and the family of Grid2 are centred; the values right-aligned.
  const int centree = k == 0 ? quendra::kColonneLiaison : k == 1 ? quendra::kColonneFamille : 0;
  for (int c = 1; c < cols; ++c) a.setColAlignment(c, (c == centree ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
  // The family comes from the family chooser only.
  if (k == 1) protocol->cellEditable = [](int, int col) { return col != quendra::kColonneFamille; };
  grilles_[static_cast<size_t>(k)] = grid;
  return grid;
}

quendra::DonneesQuendra& Form17::donnees() const {
  return Session::instance().projet.sectionAs<quendra::SectionQuendra>(ModuleId::Quendra)->donnees();
}

void Form17::metEntetes() {
  for (int n = 1; n <= quendra::kNbGrilles; ++n) {
    QTableWidget* grid = grilles_[static_cast<size_t>(n - 1)];
    GridAdapterTexts texts{GridAdapter(grid)};
    // A missing or short template leaves the headings it lacks empty, said once.
    quendra::ecritEntetes(texts, gridHeadings(this, "qnd", n, static_cast<size_t>(grid->columnCount())).headings);
  }
}

GridBundle<quendra::GrillesQuendra, 5> Form17::grillesEcran() const {
  return GridBundle<quendra::GrillesQuendra, 5>(grilles_);
}

void Form17::affecte() {
  metEntetes();
  auto g = grillesEcran();
  quendra::EcranQuendra e;
  quendra::affecte(donnees(), e, g);
  Text1->setText(QString::fromStdString(e.Text1));
  Text2->setText(QString::fromStdString(e.Text2));
}

void Form17::nettoyer() {
  auto g = grillesEcran();
  quendra::nettoyer(g);
  Session::instance().Grille_Courante = Grid5;
}

int Form17::Valider() {
  Session& s = Session::instance();
  Command27->setEnabled(false);
  auto g = grillesEcran();
  const quendra::ResultatVerifier v = quendra::Verifier(g, Mode_Assistant_Auto == 1);
  if (v.code != quendra::kSaisieOk) {
    // The advanced tab, where its grid is at fault, is shown with its box ticked.
    auto montreAvance = [this] {
      Check1->setChecked(true);
      SSTab1->setTabVisible(kOngletAvance, true);
    };
    if (v.faute && v.code == 2) montreColonne(v.faute->colonne);
    showGridFault(this, SSTab1, v.code, grilles_[static_cast<size_t>(v.code - 1)], v.faute,
                  {{quendra::messageFauteGrille(v.code), {}}},
                  v.code == kOngletAvance ? std::function<void()>(montreAvance) : nullptr);
    s.Code_Erreur_Saisie = v.code;
    return v.code;
  }
  if (refuseFaultyFields(this, champsVerifies())) return s.Code_Erreur_Saisie = quendra::kCoteInvalide;
  const int code = stockeSiAccepte(
      [&] {
        quendra::EcranQuendra e{texte(Text1), texte(Text2)};
        quendra::litEcran(donnees(), e, g, v.comptes);
        const ResultatSaisie r = quendra::Controles_generaux(donnees());
        if (r.lieu && r.lieu->controle == "Grid2") montreColonne(r.lieu->colonne);
        showRangeFaults(this, r);
        return r.code;
      },
      donnees());
  return s.Code_Erreur_Saisie = code;
}

std::vector<NumberFieldCheck> Form17::champsVerifies() const {
  // The reference level goes to the solver as typed: a blank one stands for none, any other
  // must be wholly a number.
  return {{Text2, {}, findChild<QLabel*>("Label2"), true}};
}

ModuleWindow::Lecture Form17::lit(bool donneesAffichees, quendra::EcranQuendra& e) const {
  using quendra::GrillesQuendra, quendra::ResultatVerifier;
  GridBundle<GrillesQuendra, 5, modules::TextGrid> copies(grilles_, !donneesAffichees);
  return litGrilles<quendra::SectionQuendra>(
      copies, donneesAffichees, [&](GrillesQuendra& g) { quendra::affecte(donnees(), e, g); },
      [&](GrillesQuendra& g) -> std::optional<ResultatVerifier> {
        ResultatVerifier v = quendra::Verifier(g, Mode_Assistant_Auto == 1);
        if (v.code != quendra::kSaisieOk || (!donneesAffichees && holdsRefusedText(champsVerifies())))
          return std::nullopt;
        return v;
      },
      [&](quendra::DonneesQuendra& d, const GrillesQuendra& g, const ResultatVerifier& v) {
        quendra::litEcran(d, e, g, v.comptes);
      });
}

bool Form17::pending() const {
  return pendingOf(quendra::EcranQuendra{texte(Text1), texte(Text2)}, [this](bool a, quendra::EcranQuendra& e, soildb::BaseSols&) { return lit(a, e); });
}

void Form17::selectFirstTab() { SSTab1->setCurrentIndex(0); }

std::string Form17::casAffiche() const {
  const int cas = casMarque_->ligneStockee();
  return cas > 0 ? std::to_string(cas) : std::string();
}

void Form17::vue(bool etendu) {
  GridAdapter a(Grid2);
  const auto& largeurs = etendu ? kLargeursEtendu : kLargeursReduit;
  for (int c = 0; c < 10; ++c) a.setColWidth(c, largeurs[static_cast<size_t>(c)]);
  Label3->setVisible(!etendu);
}

void Form17::changeOnglet(int sens) {
  int t = SSTab1->currentIndex();
  do t = (t + sens + kNbOnglets) % kNbOnglets;
  while (t == kOngletAvance && !SSTab1->isTabVisible(kOngletAvance));
  SSTab1->setCurrentIndex(t);
}

void Form17::montreColonne(int colonne) {
  // The reduced view hides the properties' values: a refused one is shown in the extended view.
  if (Grid2->isColumnHidden(colonne)) Option2->setChecked(true);
}

void Form17::valideEtRedessine(bool ongletProprietes) {
  if (ongletProprietes) Mode_Assistant_Auto = 0;
  const int code = Valider();
  actualise_3D(false);
  if (code == 0) ditSiHorsProjet();
}

void Form17::Grid2_Click(int row) {
  if (row < 1) return;
  GridAdapter a(Grid2);
  // The defaults go to a pile's row only: a row past the last pile of the geometry grid holds no
  // pile, and values there would be refused by Valider.
  bool trou = false;
  const int pieux = modules::compteLignes(GridAdapterTexts(GridAdapter(Grid1)), trou);
  if (Option2->isChecked() && row <= pieux && a.TextMatrix(row, 2).trimmed().isEmpty()) {
    for (int c : {2, 3, 4}) a.setTextMatrix(row, c, "0");
    a.setTextMatrix(row, 8, "1");
    // The clicked cell now shows its default: the first key typed replaces it, as in a cell
    // reached with a value.
    if (GridProtocol* p = GridProtocol::of(Grid2)) p->endTyping();
  }
  pieuChoisi(row);
}

void Form17::pieuChoisi(int row) {
  if (row < 1) return;
  // A row below the last pile of the geometry grid holds no pile: none is chosen.
  bool trou = false;
  const int pieux = modules::compteLignes(GridAdapterTexts(GridAdapter(Grid1)), trou);
  // The pile itself is chosen, not its row number: it is followed wherever rows move it.
  pieuChoisi_ = row <= pieux ? CelluleCible(Grid2, row, 1) : CelluleCible();
  montrePieuChoisi();
}

void Form17::montrePieuChoisi() {
  const int row = pieuSelectionne();
  Label1->setText(row > 0 ? QString::number(row) : QString());
}

void Form17::ouvreLiaison(int row) {
  if (form33_) form33_->close();
  form33_ = new Form33(CelluleCible(Grid1, row, quendra::kColonneLiaison));
  // A dialog of the main window: it stays in front of it when the grid is clicked again.
  showDialog(form33_);
  centreOver(form33_, this);
  form33_->activateWindow();
}

void Form17::ouvreFamille(int row) {
  GridAdapterTexts t2{GridAdapter(Grid2)};
  Famille_Max_Quendra = quendra::familleMax(t2, row);
  if (form32_) form32_->close();
  form32_ = new Form32(CelluleCible(Grid2, row, quendra::kColonneFamille), quendra::famillesProposees(Famille_Max_Quendra));
  showDialog(form32_);
  centreOver(form32_, this);
  form32_->activateWindow();
}

void Form17::Command26_Click() {
  const auto calcule = [this] {
    const auto v = valideAvantCalcul(this, kModule, [this] { return Valider(); });
    if (!v) return IssueCalcul::Refuse;
    quendra::CalculQuendra c;
    c.fenetre = this;
    c.erreurSaisie = v->code;
    c.erreurSignalee = v->signalee;
    actualise_3D(false);
    c.boutonResultats = [this](bool on) { Command27->setEnabled(on); };
    return quendra::Calcul_Quendra(c, donnees());
  };
  calculeSiLance(calcule, donnees());
}

void Form17::Command27_Click() {
  if (!resultatsDuCalcul()) return;
  setEnabled(false);
  results::afficheResultats(kModule, this);
  setEnabled(true);
}

void Form17::figure(int n) {
  const Figure& f = kFigures[n];
  Form19::affiche(QString::fromLatin1(f.image), twips::size(f.largeur, f.hauteur), this);
}

Form35* Form17::Command29_Click() {
  if (form35_) form35_->close();
  form35_ = new Form35(*this);
  // A dialog over the main window, centred over this one.
  showDialog(form35_);
  centreOver(form35_, this);
  return form35_;
}

void Form17::Command30_Click() {
  Session& s = Session::instance();
  Form58::load();
  Mode_Assistant_Auto = 1;
  // This window stores what it shows, as its Valider does; what the pile modules' windows show
  // and have not stored (the assistant reads their piles) is asked about, and only Oui goes on;
  // other windows keep what they show until their own store or the next save's question. A
  // refusal has said its fault, and a question declined changes nothing: the assistant stops
  // there with this window's data as they were, nothing saved or filled and nothing more said.
  const quendra::DonneesQuendra avant = donnees();
  std::vector<EditsHolder*> lues;
  for (int m : {kModuleHaliko, kModuleJoraven})
    if (ModuleWindow* w = s.moduleWindows().window(m)) lues.push_back(w);
  bool arret = Valider() != 0 || !storePendingEdits(this, lues);
  // The pile modules' windows store their data then, when the program has them: loaded when
  // they are not, but left where they are, behind this window.
  for (int m : {kModuleHaliko, kModuleJoraven})
    if (!arret && s.moduleWindows().hasWindow(m))
      if (ModuleWindow* w = s.moduleWindows().charge(m)) arret = w->Valider() != 0;
  // What will be filled is known before anything is written: nothing to fill, nothing saved.
  // The pile each pile module shows is as its data hold it (its file may be older), the others
  // as their files do; a blank pile the program started shows nothing, its file says.
  const auto affichee = [&s](ModuleId m) {
    const ModuleSection& pile = s.projet.section(m);
    return pile.untouchedPile() ? quendra::PileAffichee{} : quendra::PileAffichee{pile.currentPile(), pile.pileFamily()};
  };
  auto plan = quendra::planAutomatique(donnees(), baseName(s.projet.Chemin_Projet), affichee(ModuleId::Haliko),
                                       affichee(ModuleId::Joraven), [&s](bool haliko, int n) {
                                         return s.projet.pendingPiles.text(haliko ? ModuleId::Haliko : ModuleId::Joraven, n);
                                       });
  // The results a replaced project left under this name are not this project's piles', nor are
  // those of the piles a module's removal left on disk until the next save.
  std::erase_if(plan, [&s](const quendra::TransfertAuto& t) { return s.calculatedResults.disowned(t.resultat); });
  quendra::sansPilesRetirees(plan, [&s](const std::string& pile) { return s.projet.removedPiles.holds(pile); });
  for (const quendra::TransfertAuto& t : plan)
    if (!arret && calculeDansUneAutreUnite(this, t.haliko ? kModuleHaliko : kModuleJoraven, {t.resultat})) arret = true;
  const std::vector<int> familles = quendra::famillesDesPieux(donnees());
  const std::vector<int> sansResultat = quendra::famillesSansResultat(donnees(), plan);
  // The save's questions come before anything is written or filled.
  if (!arret && sansResultat.size() < familles.size()) arret = !mayWriteBeforeRun(this, {});
  if (arret) {
    donnees() = avant;
    redessineDonnees();
  } else if (sansResultat.size() < familles.size()) {
    runSave(this);
    GridAdapterTexts t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)};
    for (const quendra::TransfertAuto& t : plan) {
      pieuChoisi(t.ligne);
      quendra::assistantAutomatique({t}, t2, t3);
    }
  }
  s.unload(QStringLiteral("Form58"));
  Mode_Assistant_Auto = 0;
  if (!arret && familles.empty()) {
    s.dialogs().message(this, s.TabERR(quendra::kMsgAucuneFamille), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  } else if (!arret && !sansResultat.empty()) {
    QStringList lettres;
    for (const int f : sansResultat) lettres << QString::fromStdString(quendra::lettreFamille(f));
    s.dialogs().message(this, s.TabERR(quendra::kMsgFamillesSansResultat) + lettres.join(", "), s.messageTitle(),
                        MsgButtons::Ok, MsgIcon::Exclamation);
  }
  // The piles' checks may have made their module current: this window's work goes on here.
  s.Module_Courant = kModule;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->mdiArea())
    frame->mdiArea()->setActiveSubWindow(frame);
  activateWindow();
}

}  // namespace gelva

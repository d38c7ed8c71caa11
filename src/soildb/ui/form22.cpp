/*
 * Fills a grid from the project's soil-layer database, lets the user edit it, and writes it back
 * only once a check has accepted the grid. Both ways of storing pass through stocke, which keeps a
 * copy of the old database, stores the grid, then makes the module rows and piles follow the
 * layers that moved; valideEtMetAJour goes on to refresh the open module grids. Print and export
 * take a copy through baseAffichee instead. Column widths carry the module filter and the check
 * reads them back, so the two must agree. importee_ says whether the rows still stand for stored
 * layers or came from an imported file.
 */
#include "soildb/ui/form22.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/ui/child_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/first_field.h"
#include "base/number_forms.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "frame/ui/toolbar_icons.h"
#include "base/ui/twips.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "soildb/ui/form42.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/stored_rows.h"
#include "widgets/valeur_saisie.h"
#include "soildb/layer_references.h"
#include "soildb/regles_copie.h"
#include "project/module_descriptors.h"
#include "project/projet.h"
#include "project/pile_links.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/database_print.h"
#include "translation/heading_template.h"
#include "translation/unit_names.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

constexpr int kLargeurFenetre = 11220, kHauteurFenetre = 6375;
constexpr int kHauteurEntetes = 800;
// kLargeurCachee is the width of a column the filter hides. Verifier counts a column as shown only
// when it is wider than this, so a visible column must stay above 1.
constexpr int kLargeurNumeros = 300, kLargeurNom = 3000, kLargeurValeur = 1500, kLargeurCachee = 1;
// Grid columns, not characteristic numbers: characteristic k sits in column k + 1, so 11 is
// characteristic 10 and 6 is characteristic 5.
constexpr int kColonneQs = 11, kColonnePl = 6;

// The name becomes the button's object name, by which kCaptions finds it; the caption is the
// French text set at construction.
struct FilterOption {
  const char* name;
  const char* caption;
};

// In Filtre_Module order.
const FilterOption kFilterOptions[soildb::kNbFiltres] = {
    {"Option1", "Tous"},
    {"Option2", "Calvorin sans calcul oedométrique"},
    {"Option3", "Calvorin avec calcul oedométrique"},
    {"Option4", "Dorima"},
    {"Option5", "Haliko"},
    {"Option6", "Joraven"},
    {"Option7", "Sartovine"},
    {"Option8", "TarVelo"},
    {"Option11", "WindAxel"},
};

// Each entry pairs a number looked up through TabTXT with the object name of the widget that
// receives the text. Form22 is the window itself, so entry 31 is its title. The names must match
// those set in the constructor.
const CaptionSetting kCaptions[] = {
    {21, "Frame1"},  {22, "Option1"},  {23, "Option2"},  {24, "Option3"}, {25, "Option4"},
    {26, "Option5"}, {27, "Option6"},  {28, "Option7"},  {29, "Option8"}, {30, "Option11"},
    {31, "Form22"},  {32, "Command1"}, {33, "Command2"}, {34, "Command4"}, {106, "Frame2"},
};

const StatusHint kHints[] = {{"Grid1", 622}};

// Messages of the check codes.
constexpr int kMessagesControle[] = {0, 97, 98, 99, kMessagePasUnNombre, kMessageHorsLimites, kMessageHorsCompte};
constexpr int kMessageMiseAJourRefusee = 96;
// Module rows whose database layer was removed: they became independent layers.
constexpr int kMessageLiensRetires = 255;

// Modules whose open windows the update serves, in its order.
constexpr int kModulesMisAJour[] = {soildb::kCalvorin, soildb::kDorima,    soildb::kHaliko,
                                    soildb::kJoraven,  soildb::kSartovine, soildb::kWindaxel};

const QString kCouleurFiltreChoisi = "color: rgb(192, 0, 0);";

// Characteristic columns are centred, whatever wrote their cells.
class CentredValues : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base call fills the option from the model, alignment included, so the override has to come
  // after it. Columns 0 and 1 keep the alignment the model gives.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() >= 2) option->displayAlignment = Qt::AlignCenter;
  }
};

// The entries are found by object name, and one the menu lacks is skipped. The constructor ties
// this to the menu's opening (false) and closing (true), so the entries are disabled only while
// the menu is up over this grid.
void setFlottantEntries(QMenu* menu, bool enabled) {
  for (const char* name : {"Insérer", "Supprimer", "Initialiser"})
    if (auto* a = menu->findChild<QAction*>(QString::fromUtf8(name))) a->setEnabled(enabled);
}

}  // namespace

// Builds the widgets and their connections only; the grid stays without data until Form_Load runs.
// The object name is what loaded() and unload() use to find the window, and closing deletes it, so
// callers should ask loaded() again rather than keep a pointer.
Form22::Form22() {
  setObjectName("Form22");
  setWindowTitle(QString::fromUtf8("Base de données générales des caractéristiques des couches de sol"));
  setAttribute(Qt::WA_DeleteOnClose);

  Frame1 = new QGroupBox(QString::fromUtf8("Nom du (ou des) module(s) concerné(s) "), this);
  Frame1->setObjectName("Frame1");
  auto* filters = new QGridLayout(Frame1);
  for (int f = 0; f < soildb::kNbFiltres; ++f) {
    auto* option = new QRadioButton(QString::fromUtf8(kFilterOptions[f].caption), Frame1);
    option->setObjectName(kFilterOptions[f].name);
    // Five options to a row: f = 4 ends the first row, f = 7 lands in row 1, column 2.
    filters->addWidget(option, f / 5, f % 5);
    // A filter only changes the columns shown: the keys go on to the cell the grid shows
    // selected, the layer's name when the filter hid its column.
    connect(option, &QRadioButton::clicked, this, [this, f] {
      choisitFiltre(f);
      GridAdapter g(Grid1);
      if (g.Col() > 1 && !soildb::colonneAffichee(Filtre_Module, g.Col())) g.setCol(1);
      Grid1->setFocus(Qt::OtherFocusReason);
    });
    filterOptions[static_cast<size_t>(f)] = option;
  }
  Frame2 = new QGroupBox(QString::fromUtf8("Unités"), this);
  Frame2->setObjectName("Frame2");
  auto* units = new QVBoxLayout(Frame2);
  Option9 = new QRadioButton("m/s/MN/MPa", Frame2);
  Option9->setObjectName("Option9");
  Option10 = new QRadioButton("m/s/kN/kPa", Frame2);
  Option10->setObjectName("Option10");
  Option9->setEnabled(false);
  Option10->setEnabled(false);
  units->addWidget(Option9);
  units->addWidget(Option10);

  Grid1 = new QTableWidget(this);
  Grid1->setObjectName("Grid1");
  GridProtocol* protocol = setupDataGrid(Grid1, soildb::kLignesGrilleBase, soildb::kColonnesGrilleBase);
  protocol->nameGrid = true;
  protocol->cellName = [this](int row, int col) { return nomCellule(row, col); };
  // The pop-up menu offers no insertion, deletion or initialisation here: layers are positions.
  connect(protocol, &GridProtocol::flottantOpening, this, [](QMenu* m) { setFlottantEntries(m, false); });
  connect(protocol, &GridProtocol::flottantClosed, this, [](QMenu* m) { setFlottantEntries(m, true); });
  Grid1->setItemDelegate(new CentredValues(Grid1));
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, &Form22::Grid1_DblClick);

  Command2 = new QPushButton(QString::fromUtf8("Valider et Mettre à jour les données dans les modules de calcul actifs"), this);
  Command2->setObjectName("Command2");
  Command3 = new QPushButton(this);
  Command3->setObjectName("Command3");
  Command3->setIcon(toolbarIcon("Imprimer"));
  Command3->setToolTip(QString::fromUtf8("Imprimer la base de données"));
  Command4 = new QPushButton("Annuler", this);
  Command4->setObjectName("Command4");
  Command1 = new QPushButton("Quitter SANS Valider", this);
  Command1->setObjectName("Command1");
  connect(Command1, &QPushButton::clicked, this, &Form22::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form22::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form22::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form22::Command4_Click);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(Frame1, 1);
  top->addWidget(Frame2);
  layout->addLayout(top);
  layout->addWidget(Grid1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2, 1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command4);
  buttons->addWidget(Command1);
  layout->addLayout(buttons);
  // The design size, from which fitArea starts once the window has its frame.
  setFixedSize(twips::size(kLargeurFenetre, kHauteurFenetre));
}

Form22::~Form22() = default;

Form22* Form22::loaded() { return Session::instance().windowAs<Form22>("Form22"); }

// A window already loaded is only brought forward, not refilled, so edits in progress survive. For
// a new one the order matters: Form_Load fills the grid, showChild gives it the frame that fitArea
// measures, and the focus is set last.
Form22* Form22::load() {
  if (Form22* w = loaded()) {
    if (QWidget* frame = w->parentWidget()) frame->raise();
    focusFieldOnReturn(w);
    return w;
  }
  auto* w = new Form22();
  w->Form_Load();
  showChild(w, QPoint(0, 0));
  w->fitArea();
  // The keys go to the grid, not to the first filter option.
  focusFirstField(w);
  return w;
}

// Adds to the window what the grid would otherwise have to scroll, within the room left in the
// main window's area. For example, with 748 pixels of width, 300 hidden, an area of 1000 and a
// frame 8 wider than the window, the room is 992, so the wanted 1048 is cut to 992. Without an MDI
// frame the design size stays.
void Form22::fitArea() {
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame || !frame->mdiArea()) return;
  // Without this the viewport could still have its size from before the layout ran, and the hidden
  // part would be measured wrongly.
  layout()->activate();
  const QSize hidden(std::max(0, Grid1->horizontalHeader()->length() - Grid1->viewport()->width()),
                     std::max(0, Grid1->verticalHeader()->length() - Grid1->viewport()->height()));
  const QSize room = frame->mdiArea()->viewport()->size() - (frame->size() - size());
  // The minimum is applied after the room, so it wins when the two conflict.
  setFixedSize((size() + hidden).boundedTo(room).expandedTo(minimumSizeHint()));
  frame->adjustSize();
}

void Form22::Form_Load() {
  Session& s = Session::instance();
  GridAdapter g(Grid1);
  Grid1->verticalHeader()->resizeSection(0, twips::px(kHauteurEntetes));
  g.setColWidth(0, kLargeurNumeros);
  g.setColWidth(1, kLargeurNom);
  for (int c = 2; c < soildb::kColonnesGrilleBase; ++c) g.setColWidth(c, kLargeurValeur);

  // Comes before loadHeadings because the headings name the unit held in uniteMontree_. Its own
  // call to montreEntetes writes nothing yet, entetes_ being still empty.
  montreUnites();

  loadHeadings();
  for (int r = 1; r < soildb::kLignesGrilleBase; ++r) g.setTextMatrix(r, 0, QString::number(r));
  RempliComplet();
  retientLignesStockees(this);
  // setChecked does not emit clicked, so the handler connected in the constructor does not run and
  // the filter has to be applied by the next call.
  filterOptions[0]->setChecked(true);
  choisitFiltre(0);
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, kHints);
}

void Form22::loadHeadings() {
  Session& s = Session::instance();
  const auto path = translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                     s.Dossier_Langue.toStdString(), translation::kBaseTemplate);
  translation::Headings h = translation::readHeadingTemplate(path, soildb::kColonnesGrilleBase);
  // Kept as read, before any unit name is put in, so that montreEntetes can rewrite them for
  // another unit without reading the file again.
  entetes_ = std::move(h.headings);
  montreEntetes();
  // The grid works without its headings; the user learns the file is missing or short.
  if (h.error) afficheErreur(this, h.error);
}

void Form22::montreEntetes() {
  GridAdapter g(Grid1);
  for (size_t c = 0; c < entetes_.size(); ++c)
    g.setTextMatrix(0, static_cast<int>(c), QString::fromStdString(translation::nomsUnites(entetes_[c], uniteMontree_)));
}

// Takes an index in kFilterOptions; one out of range changes nothing. It colours the option and
// hides columns but does not check the radio button: a click has done so already, and Form_Load
// does it itself.
void Form22::choisitFiltre(int filtre) {
  if (filtre < 0 || filtre >= soildb::kNbFiltres) return;
  Filtre_Module = filtre;
  // Goes over all the options because the one chosen before must lose its colour; an empty style
  // sheet does that.
  for (int f = 0; f < soildb::kNbFiltres; ++f)
    filterOptions[static_cast<size_t>(f)]->setStyleSheet(f == filtre ? kCouleurFiltreChoisi : QString());
  Occulte();
}

// Narrows the columns the filter leaves out instead of removing them, so their cells keep their
// text and pending still compares them. The row number and the layer's name, columns 0 and 1, are
// never narrowed.
void Form22::Occulte() {
  GridAdapter g(Grid1);
  for (int c = 2; c < soildb::kColonnesGrilleBase; ++c)
    g.setColWidth(c, soildb::colonneAffichee(Filtre_Module, c) ? kLargeurValeur : kLargeurCachee);
}

// Overwrites the grid with the stored database, edits included. The rows stand for stored layers
// again, hence the flag cleared.
void Form22::RempliComplet() {
  GridAdapterTexts texts{GridAdapter(Grid1)};
  soildb::RempliComplet(texts, Session::instance().projet.Base);
  importee_ = false;
}

// Shows an imported file in the grid; the project's database changes only when the grid is stored.
// All kMaxSols rows are written, so nothing of the former content remains: with 3 layers read, row
// 3 takes layers[2] and row 4 onwards is blanked. Layers past kMaxSols are not shown.
void Form22::RempliImport(const soildb::DatabaseRead& read) {
  GridAdapter g(Grid1);
  GridAdapterTexts texts(g);
  const int n = static_cast<int>(read.layers.size());
  for (int i = 1; i <= soildb::kMaxSols; ++i) {
    // An imported row stands for none of the layers shown before: a dialog aimed at it finds it gone.
    texts.setRowState(i, {});
    const soildb::SoilLayer* layer = i <= n ? &read.layers[static_cast<size_t>(i - 1)] : nullptr;
    g.setTextMatrix(i, 1, layer ? QString::fromStdString(layer->nom) : QString());
    for (int k = 1; k <= soildb::kNbCaract; ++k)
      g.setTextMatrix(i, k + 1, layer ? QString::fromStdString(layer->caract[static_cast<size_t>(k - 1)]) : QString());
  }
  // From here on the row matching in RempliCouche and suitCouches is told that the rows do not
  // stand for stored layers.
  importee_ = true;
}

// `layer` is a position in the stored database, not a grid row: the row is looked up, since the
// user may have moved it. Only the listed characteristics are rewritten, so the name and the other
// edits in that row remain. A layer out of range, or no longer shown in the grid, changes nothing.
void Form22::RempliCouche(int layer, const std::vector<int>& caracteristiques) {
  const soildb::BaseSols& base = Session::instance().projet.Base;
  if (layer < 1 || layer > std::min(base.Nb_Sols, soildb::kMaxSols)) return;
  GridAdapter g(Grid1);
  const int row = soildb::lignesDesCouches(base, GridAdapterTexts(g), !importee_)[static_cast<size_t>(layer)];
  if (row < 1) return;
  for (const int k : caracteristiques)
    if (k >= 1 && k <= soildb::kNbCaract) g.setTextMatrix(row, k + 1, QString::fromStdString(Trim(base.Caract_Sols[k][layer])));
}

// Gives the check a test of which columns are visible, taken from their widths. It leaves its
// results in members and, even when a fault is found, writes the count of named rows into the
// project's database. baseAffichee and stocke use that count, so they must run the check first.
void Form22::Verifier() {
  Session& s = Session::instance();
  s.Grille_Courante = Grid1;
  const GridAdapterTexts texts{GridAdapter(Grid1)};
  const GridAdapter g(Grid1);
  const soildb::ControleBase r = soildb::Verifier(texts, [&g](int col) { return g.ColWidth(col) > kLargeurCachee; });
  Erreur_Saisie = r.Erreur_Saisie;
  ligneFautive_ = r.ligne;
  colonneFautive_ = r.colonne;
  s.projet.Base.Nb_Sols_Saisis = r.Nb_Sols_Saisis;
}

bool Form22::controle(const QString& suite) {
  Session& s = Session::instance();
  Erreur_Saisie = 0;
  Verifier();
  if (Erreur_Saisie != 0) {
    // The check code is the index in kMessagesControle: code 1 gives message 97. A new code needs
    // its entry there.
    QString text = s.TabERR(kMessagesControle[Erreur_Saisie]);
    if (Erreur_Saisie == soildb::kLigneHorsCompte) {
      text = messageText(gridFaultMessage(
          Grid1, {ligneFautive_, colonneFautive_, DefautValeur::Aucun, {{kMessageHorsCompte, {}}},
                  FauteCellule::HorsCompte::Ligne}));
    } else if (Erreur_Saisie == soildb::kValeurVide || Erreur_Saisie == soildb::kPasUnNombre ||
               Erreur_Saisie == soildb::kHorsLimites) {
      // The layer and the column, as the grid shows them, and the cell made current.
      // The shared messages end with their " : ", the empty value's does not.
      if (Erreur_Saisie == soildb::kValeurVide) text += "\n";
      text += nomCellule(ligneFautive_, colonneFautive_);
    }
    // The faulty cell, when the check names one, takes the keys again once the message is read.
    std::optional<FauteCellule> faute;
    // Rows and columns count from 1 here, so a 0 in either means the check named no cell, and none
    // is passed on.
    if (ligneFautive_ >= 1 && colonneFautive_ >= 1) faute = FauteCellule{ligneFautive_, colonneFautive_, {}, {}};
    focusFaultyCell(Grid1, faute);
    // One fault, one box: what the caller could not do follows the fault.
    if (!suite.isEmpty()) text += "\n\n" + suite;
    s.dialogs().message(this, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  return true;
}

std::optional<soildb::BaseSols> Form22::baseAffichee(const QString& suite) {
  if (!controle(suite)) return std::nullopt;
  // A copy of the whole database, so that whatever stockeGrille does not write keeps the project's
  // value.
  soildb::BaseSols base = Session::instance().projet.Base;
  const GridAdapterTexts texts{GridAdapter(Grid1)};
  soildb::stockeGrille(texts, base.Nb_Sols_Saisis, base);
  return base;
}

bool Form22::Valider(const QString& suite) { return stocke(suite).has_value(); }

// Checks, then stores, returning the database and the grid links as they were before; nothing is
// returned, and no layer stored, when the check refuses. The links must be read before
// stockeGrille, because they are resolved against the old layers.
std::optional<Form22::Remplacee> Form22::stocke(const QString& suite) {
  Session& s = Session::instance();
  if (!controle(suite)) return std::nullopt;
  // The options follow the title dialog's changes (montreUnites): one chosen here is stored.
  if (const int choisie = Option9->isChecked() ? 1 : 1000; choisie != uniteMontree_)
    s.projet.Unites_Projet = uniteMontree_ = choisie;
  // The layer each open module row names now, in the database about to be replaced.
  Remplacee r{s.projet.Base, std::vector<std::vector<int>>(soildb::kNbModulesRef + 1)};
  for (int m = 1; m <= soildb::kNbModulesRef; ++m)
    if (const ModuleLayerGrid* entry = s.soilDatabase().layerGrid(m))
      r.liensGrilles[static_cast<size_t>(m)] = soildb::liensAffiches(GridAdapterTexts(GridAdapter(entry->grid)), r.avant);
  const GridAdapterTexts texts{GridAdapter(Grid1)};
  soildb::stockeGrille(texts, s.projet.Base.Nb_Sols_Saisis, s.projet.Base);
  // Must run before the rows are renumbered below and importee_ is cleared: it matches old layers
  // to new positions from the grid's rows and that flag.
  suitCouches(r);
  // The rows now show the layers stored, each in its own place.
  for (int i = 1; i <= soildb::kMaxSols; ++i) {
    GridAdapterTexts rows{GridAdapter(Grid1)};
    // With 3 layers stored, rows 1 to 3 receive "1" to "3" and the rows after them an empty value.
    modules::ecritValeurLigne(rows, i, soildb::kCleCoucheBase, i <= s.projet.Base.Nb_Sols ? std::to_string(i) : std::string());
  }
  importee_ = false;
  retientLignesStockees(this);
  return r;
}

// Carries every link from the old layer positions to the new ones. `suite` is the correspondence,
// worked out once and then applied in turn to the project's module references, to the grids of
// open modules and to the piles. The sections take their references only after suitCouchesModules
// has updated them in the database. Links whose layer is gone gather in `retires`, and the user is
// told only if there are some.
void Form22::suitCouches(const Remplacee& remplacee) {
  Session& s = Session::instance();
  const soildb::BaseSols& avant = remplacee.avant;
  const std::vector<int> suite =
      soildb::correspondanceCouches(avant, GridAdapterTexts(GridAdapter(Grid1)), s.projet.Base.Nb_Sols, !importee_);
  // Indexed by module number, so entry 0 goes unused; a number without a module keeps 0 rows.
  std::array<int, soildb::kNbModulesRef + 1> lignes{};
  for (int m = 1; m <= soildb::kNbModulesRef; ++m)
    if (const auto id = moduleOfNumber(m)) lignes[static_cast<size_t>(m)] = s.projet.section(*id).layerRows();
  std::vector<soildb::LienRetire> retires = soildb::suitCouchesModules(s.projet.Base, avant, suite, lignes);
  for (int m = 1; m <= soildb::kNbModulesRef; ++m)
    if (const auto id = moduleOfNumber(m)) s.projet.section(*id).takeLayerReferences(s.projet.Base);
  for (int m = 1; m <= soildb::kNbModulesRef; ++m) {
    const ModuleLayerGrid* entry = s.soilDatabase().layerGrid(m);
    if (!entry) continue;
    GridAdapterTexts grid{GridAdapter(entry->grid)};
    soildb::suitCouchesGrille(grid, m, remplacee.liensGrilles[static_cast<size_t>(m)], avant, suite, retires);
  }
  // The piles kept in side files follow too; their files are written again with the project.
  // A pile's link to a layer the database lacked showed the independent layer: nothing was removed.
  for (const LiensPieux::Retire& p : s.projet.liensPieux.suit(s.projet, s.sections(), suite))
    if (!soildb::referenceAbsente(avant, p.couche))
      retires.push_back({moduleNumber(p.module), p.ligne, Trim(avant.nomSol(p.couche))});
  if (retires.empty()) return;
  // The list is fed by the project's modules, the open grids and the piles, so duplicates are
  // dropped before the names are listed.
  QString text = s.TabERR(kMessageLiensRetires);
  for (const soildb::LienRetire& r : soildb::sansDoublons(retires)) {
    const auto id = moduleOfNumber(r.module);
    text += "\n" + (id ? q(moduleInfo(*id).name) : QString::number(r.module)) + " : " + QString::fromStdString(r.nom);
  }
  s.dialogs().message(this, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
}

// A project unit of 1 selects MN/MPa; anything else counts as kN/kPa, which stocke writes as 1000.
// Only the options and headings change here, the values in the cells are not converted.
void Form22::montreUnites() {
  uniteMontree_ = Session::instance().projet.Unites_Projet;
  const bool mega = uniteMontree_ == 1;
  Option9->setEnabled(mega);
  Option10->setEnabled(!mega);
  (mega ? Option9 : Option10)->setChecked(true);
  montreEntetes();
}

QString Form22::editsName() const { return windowTitle(); }

// Fills a scratch grid with the same RempliComplet that fills the window, so both sides have the
// same layout and can be compared cell by cell. Spaces around a shown text do not count as an
// edit. Row 0 and column 0 hold headings and numbers and are left out, while columns hidden by the
// filter are compared too.
bool Form22::pending() const {
  const GridAdapterTexts shown{GridAdapter(Grid1)};
  modules::TextGrid stored(soildb::kLignesGrilleBase, soildb::kColonnesGrilleBase);
  soildb::RempliComplet(stored, Session::instance().projet.Base);
  for (int r = 1; r < soildb::kLignesGrilleBase; ++r)
    for (int c = 1; c < soildb::kColonnesGrilleBase; ++c)
      if (Trim(shown.TextMatrix(r, c)) != stored.TextMatrix(r, c)) return true;
  return false;
}

bool Form22::storeEdits() { return valideEtMetAJour(); }

// Falls back on numbers when a text is empty: row 4 without a name, in column 7 without a heading,
// gives "4 : 7". simplified() brings a heading of several lines onto one.
QString Form22::nomCellule(int row, int col) const {
  const GridAdapter g(Grid1);
  const QString layer = g.TextMatrix(row, 1).trimmed(), column = g.TextMatrix(0, col).simplified();
  return (layer.isEmpty() ? QString::number(row) : layer) + " : " + (column.isEmpty() ? QString::number(col) : column);
}

void Form22::closeEvent(QCloseEvent* event) {
  if (mayCloseHolder(this, *this, event)) QWidget::closeEvent(event);
}

void Form22::Command1_Click() { Session::instance().unload(objectName()); }

void Form22::Command2_Click() {
  Session& s = Session::instance();
  // The window goes only once the store has succeeded; after a refusal it stays open on the user's
  // entries.
  if (valideEtMetAJour(s.TabERR(kMessageMiseAJourRefusee))) s.unload(objectName());
}

// stocke has already moved the links of the open grids; this second pass brings in the stored
// layers. metAJourModule also receives the old database and the links read before the store, so it
// can set each row's former layer against the new one. Modules without an open grid are skipped.
bool Form22::valideEtMetAJour(const QString& suite) {
  Session& s = Session::instance();
  const std::optional<Remplacee> remplacee = stocke(suite);
  if (!remplacee) return false;
  const SoilDatabaseLinks& links = s.soilDatabase();
  for (int m : kModulesMisAJour) {
    const ModuleLayerGrid* entry = links.layerGrid(m);
    if (!entry) continue;
    GridAdapterTexts texts{GridAdapter(entry->grid)};
    soildb::metAJourModule(texts, m, links.option(m), s.projet.Base, remplacee->avant,
                           remplacee->liensGrilles[static_cast<size_t>(m)]);
    entry->grid->viewport()->update();
  }
  return true;
}

void Form22::Command3_Click() {
  // What the grid shows, once the check accepts it, without storing it: the project's database
  // changes only through "Valider et Mettre à jour".
  if (const auto base = baseAffichee()) Imprime_Base_Sols(this, *base);
}

void Form22::Command4_Click() {
  // The stored layers come back on their rows, and a dialog aimed at one of them with them.
  remplitCommeStocke(this, [this] { RempliComplet(); });
  // The filter chosen stays in force: only the cells go back to what is stored.
  Occulte();
}

// The name column opens an editor and the qs column its assistant; a double click elsewhere does
// nothing more than make this the session's current grid.
void Form22::Grid1_DblClick(int row, int col) {
  Session& s = Session::instance();
  s.Grille_Courante = Grid1;
  if (col == 1) {
    openNameEditor(Grid1, row, col);
  } else if (col == kColonneQs) {
    ouvreAssistantQs(Grid1, row);
  }
}

// Row 0 holds the headings, so it is refused along with a null grid. The current column moves to
// kColonnePl even when no assistant is set in the session; in that case nothing opens.
void ouvreAssistantQs(QTableWidget* grid, int row) {
  Session& s = Session::instance();
  if (!grid || row < 1) return;
  GridAdapter g(grid);
  g.setCol(kColonnePl);
  if (s.soilDatabase().assistantQs)
    s.soilDatabase().assistantQs(0, grid, row, kColonneQs, kColonnePl, g.TextMatrix(row, kColonnePl).trimmed());
}

}  // namespace gelva

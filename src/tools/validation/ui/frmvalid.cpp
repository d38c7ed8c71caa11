/*
 * Builds the three-tab validation window and keeps its lists in step with the chosen module and
 * folders. Data files go from the folder view into a list to be calculated, calculated listings
 * are paired with references, and the last tab shows the reports. A rule table decides which lists
 * each user action empties, and handlers refill them afterwards. The widgets have to be built and
 * named before signals are connected, because the wiring finds buttons by object name; the first
 * module and folders are set only after that.
 */
#include "tools/validation/ui/frmvalid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "base/ui/twips.h"
#include "base/ui/utf8_text.h"
#include "frame/ui/child_window.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "results/ui/listing_view.h"
#include "translation/ui/caption_applier.h"

namespace gelva::validation {

namespace {

// The window's texts are fixed French texts, not translated, but for the buttons that read as
// the texts of the other windows (kCaptions).
const char* const kTabCaptions[] = {"Calculs", "Validation", "Erreurs"};

// One button's object name and the French caption it is created with.
struct ButtonText {
  const char* name;
  const char* text;
};
const ButtonText kButtons[] = {
    {"CmdTransferall", "Charger"},
    {"CmdRetire1", "Retirer la sélection"},
    {"CmdRetireall", "Vider"},
    {"CmdSelectionAll", "Tout sélectionner"},
    {"CmdCalcul", "Lancer les calculs"},
    {"CmdStopCalc", "Arrêt Calcul"},
    {"CmdSuivCalc", "Suivant"},
    {"CmdQuitter", "Quitter"},
    {"CmdComparValid", "Comparaison"},
    {"CmdPredValid", "Précédent"},
    {"CmdSuivValid", "Suivant"},
    {"CmdQuitterValid", "Quitter"},
    {"CmdImprimerErr", "Imprimer"},
    {"CmdValidErr", "Valider la Version"},
    {"CmdPredErr", "Précédent"},
    {"CmdQuitterErr", "Quitter"},
};

// Each number is the text entry that Form_Load fetches through TabTXT for the named button.
// Buttons with the same role share an entry, as 264 does for both CmdSuivCalc and CmdSuivValid.
const CaptionSetting kCaptions[] = {
    {264, "CmdSuivCalc"},  {6, "CmdQuitter"},    {263, "CmdPredValid"}, {264, "CmdSuivValid"},
    {6, "CmdQuitterValid"}, {75, "CmdImprimerErr"}, {263, "CmdPredErr"},  {6, "CmdQuitterErr"},
};

// What stays usable while a run goes on: the stop button, the navigation and the views.
const char* const kLockedDuringRun[] = {
    "FrameCalc",      "DriveCalc",       "DirCalc",        "DriveValid",    "DirValid",
    "CmdTransferall", "CmdRetire1",      "CmdRetireall",   "CmdSelectionAll", "CmdCalcul",
    "CmdQuitter",     "CmdComparValid",  "CmdQuitterValid", "CmdValidErr",   "CmdQuitterErr",
    "CmdImprimerErr", "ListValider",     "ListFichErr",
};

// Returns null for a name without a row in kButtons, so a new button needs its row there first.
// The object name set here is what the constructor and setRunning search for.
QPushButton* button(QWidget* parent, const char* name) {
  for (const ButtonText& b : kButtons)
    if (std::string_view(b.name) == name) {
      auto* w = new QPushButton(QString::fromUtf8(b.text), parent);
      w->setObjectName(name);
      return w;
    }
  return nullptr;
}

QLabel* label(QWidget* parent, const char* name, const char* text, const char* style = nullptr) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  l->setWordWrap(true);
  if (style) l->setStyleSheet(style);
  return l;
}

QLabel* heading(QWidget* parent, const char* name, const char* text) {
  QLabel* l = label(parent, name, text);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSize(12);
  l->setFont(f);
  return l;
}

QListWidget* listWidget(QWidget* parent, const char* name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

// The map is created on first use and handed out by reference, so it can be filled before any
// window exists, whatever the order of static initialisation, and it outlives each window.
std::map<int, InProgramCalculation>& frmvalid::calculsInternes() {
  static std::map<int, InProgramCalculation> calculations;
  return calculations;
}

// Creates and wires the widgets but sets no module or folder; Form_Load does that, so load() must
// call it before the window is shown.
frmvalid::frmvalid() {
  setObjectName("frmvalid");
  setWindowTitle("Validation automatique Gelva");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  layout->addWidget(tabs_);
  for (const char* caption : kTabCaptions) {
    auto* page = new QWidget(tabs_);
    tabs_->addTab(page, QString::fromUtf8(caption));
  }
  buildCalculs(tabs_->widget(0));
  buildValidation(tabs_->widget(1));
  buildErreurs(tabs_->widget(2));

  // A name that matches no button gives a null sender, and Qt then makes no connection, so these
  // names must match those in kButtons.
  const auto click = [this](const char* name, void (frmvalid::*handler)()) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, handler);
  };
  click("CmdTransferall", &frmvalid::CmdTransferall_Click);
  click("CmdRetire1", &frmvalid::CmdRetire1_Click);
  click("CmdRetireall", &frmvalid::CmdRetireall_Click);
  click("CmdSelectionAll", &frmvalid::CmdSelectionAll_Click);
  click("CmdCalcul", &frmvalid::CmdCalcul_Click);
  click("CmdStopCalc", &frmvalid::CmdStopCalc_Click);
  click("CmdComparValid", &frmvalid::CmdComparValid_Click);
  click("CmdImprimerErr", &frmvalid::CmdImprimerErr_Click);
  click("CmdValidErr", &frmvalid::CmdValidErr_Click);
  const auto go = [this](const char* name, int tab) {
    // The tab index is captured by value, since the connection outlives this constructor's helper.
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, [this, tab] { tabs_->setCurrentIndex(tab); });
  };
  go("CmdSuivCalc", 1);
  go("CmdPredValid", 0);
  go("CmdSuivValid", 2);
  go("CmdPredErr", 1);
  // Quitting goes through the session, under the same name that load() uses to find an open
  // window.
  for (const char* quit : {"CmdQuitter", "CmdQuitterValid", "CmdQuitterErr"})
    connect(findChild<QPushButton*>(quit), &QPushButton::clicked, this, [] { Session::instance().unload("frmvalid"); });
  // itemClicked answers only to the mouse, while itemSelectionChanged also follows the keyboard
  // and changes made by code.
  connect(list(ListId::Valider), &QListWidget::itemClicked, this, &frmvalid::ListValider_Click);
  connect(list(ListId::FichErr), &QListWidget::itemSelectionChanged, this, &frmvalid::ListFichErr_Click);

  // Both choosers are connected before Form_Load sets the first folders, so a change signalled at
  // that moment already reaches the handlers.
  calcChooser_ = new FolderChooser(driveCalc_, dirCalc_, fileCalc_);
  validChooser_ = new FolderChooser(driveValid_, dirValid_, fileValid_);
  connect(calcChooser_, &FolderChooser::folderChanged, this, &frmvalid::DirCalc_Change);
  connect(validChooser_, &FolderChooser::folderChanged, this, &frmvalid::DirValid_Change);
  resize(twips::size(11400, 8565));
}

void frmvalid::buildCalculs(QWidget* tab) {
  auto* grid = new QGridLayout(tab);
  grid->addWidget(label(tab, "LblExpliCalc", "Choix des fichiers à calculer pour la validation", "color: blue"), 0, 0, 1, 3);
  driveCalc_ = new QComboBox(tab);
  driveCalc_->setObjectName("DriveCalc");
  dirCalc_ = listWidget(tab, "DirCalc");
  fileCalc_ = listWidget(tab, "FileCalc");
  auto* folders = new QVBoxLayout;
  folders->addWidget(driveCalc_);
  folders->addWidget(dirCalc_, 1);
  folders->addWidget(fileCalc_, 1);
  // Spans rows 1 to 3, so the folder column runs beside the module frame, the headings and the two
  // lists.
  grid->addLayout(folders, 1, 0, 3, 1);

  auto* frame = new QGroupBox(QString::fromUtf8("Choix du module à valider"), tab);
  frame->setObjectName("FrameCalc");
  auto* options = new QGridLayout(frame);
  for (int k = 0; k < kModuleCount; ++k) {
    auto* option = new QRadioButton(q(Table_Modules_Validation()[size_t(k)].caption), frame);
    option->setObjectName(QString("OptModuleCalc_%1").arg(k));
    // Two options per row: k = 5 lands in row 2, column 1.
    options->addWidget(option, k / 2, k % 2);
    // clicked is not emitted by setChecked, so the handler can tick the button itself without
    // being called again.
    connect(option, &QRadioButton::clicked, this, [this, k] { OptModuleCalc_Click(k); });
    options_[size_t(k)] = option;
  }
  grid->addWidget(frame, 1, 1, 1, 2);

  grid->addWidget(heading(tab, "LblDonneesCalc", "Données"), 2, 1);
  grid->addWidget(heading(tab, "lblResultCalc", "Fichier(s) Calculé(s)"), 2, 2);
  // The entries of lists_ start as null. Each builder fills those of its own tab, and list() may
  // be used for an id only after that.
  lists_[size_t(ListId::DonneeCalc)] = listWidget(tab, "ListDonneeCalc");
  lists_[size_t(ListId::ResultatCalc)] = listWidget(tab, "ListResultatCalc");
  grid->addWidget(list(ListId::DonneeCalc), 3, 1);
  grid->addWidget(list(ListId::ResultatCalc), 3, 2);

  auto* listButtons = new QHBoxLayout;
  for (const char* name : {"CmdTransferall", "CmdRetire1", "CmdRetireall", "CmdSelectionAll"})
    listButtons->addWidget(button(tab, name));
  grid->addLayout(listButtons, 4, 0, 1, 3);
  auto* runButtons = new QHBoxLayout;
  for (const char* name : {"CmdCalcul", "CmdStopCalc"}) runButtons->addWidget(button(tab, name));
  runButtons->addStretch(1);
  for (const char* name : {"CmdSuivCalc", "CmdQuitter"}) runButtons->addWidget(button(tab, name));
  grid->addLayout(runButtons, 5, 0, 1, 3);
  // Only the row with the two lists takes up extra height; the button rows keep theirs.
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  cmdStopCalc_ = tab->findChild<QPushButton*>("CmdStopCalc");
}

void frmvalid::buildValidation(QWidget* tab) {
  auto* grid = new QGridLayout(tab);
  grid->addWidget(label(tab, "Label1", "Choix des fichiers de références (fichiers validés de l'ancienne version)",
                        "color: blue"),
                  0, 0, 1, 3);
  driveValid_ = new QComboBox(tab);
  driveValid_->setObjectName("DriveValid");
  dirValid_ = listWidget(tab, "DirValid");
  fileValid_ = listWidget(tab, "FileValid");
  auto* folders = new QVBoxLayout;
  folders->addWidget(driveValid_);
  folders->addWidget(dirValid_, 1);
  folders->addWidget(fileValid_, 1);
  grid->addLayout(folders, 1, 0, 2, 1);
  grid->addWidget(heading(tab, "LblFichierCalc", "Fichier(s) Calculé(s)"), 1, 1);
  grid->addWidget(heading(tab, "LblFichier", "Fichier(s) Référence(s)"), 1, 2);
  lists_[size_t(ListId::CalcValid)] = listWidget(tab, "ListCalcValid");
  lists_[size_t(ListId::Valider)] = listWidget(tab, "ListValider");
  grid->addWidget(list(ListId::CalcValid), 2, 1);
  grid->addWidget(list(ListId::Valider), 2, 2);
  auto* compare = new QHBoxLayout;
  compare->addWidget(button(tab, "CmdComparValid"));
  lblEffectValid_ = label(tab, "LblEffectValid", "Comparaison effectuée", "color: red");
  // label() turns wrapping on; this short notice stays on one line beside the button.
  lblEffectValid_->setWordWrap(false);
  compare->addWidget(lblEffectValid_);
  compare->addStretch(1);
  grid->addLayout(compare, 3, 0, 1, 3);
  auto* nav = new QHBoxLayout;
  nav->addWidget(button(tab, "CmdPredValid"));
  nav->addStretch(1);
  nav->addWidget(button(tab, "CmdSuivValid"));
  nav->addWidget(button(tab, "CmdQuitterValid"));
  grid->addLayout(nav, 4, 0, 1, 3);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
}

void frmvalid::buildErreurs(QWidget* tab) {
  auto* grid = new QGridLayout(tab);
  lists_[size_t(ListId::FichErr)] = listWidget(tab, "ListFichErr");
  rtBoxErr_ = new QTextEdit(tab);
  rtBoxErr_->setObjectName("RTBoxErr");
  results::prepareListingBox(rtBoxErr_);
  // Long report lines scroll sideways instead of breaking, so text set in columns stays aligned.
  rtBoxErr_->setLineWrapMode(QTextEdit::NoWrap);
  grid->addWidget(list(ListId::FichErr), 0, 0);
  grid->addWidget(rtBoxErr_, 0, 1);
  chkImprim_ = new QCheckBox(QString::fromUtf8("Imprimer fichiers résultat  référence et calculé"), tab);
  // The object name holds an accented letter, so a search for it must use the same UTF-8 text.
  chkImprim_->setObjectName(QString::fromUtf8("ChkImprimRésultat"));
  grid->addWidget(chkImprim_, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  for (const char* name : {"CmdImprimerErr", "CmdValidErr"}) buttons->addWidget(button(tab, name));
  buttons->addStretch(1);
  for (const char* name : {"CmdPredErr", "CmdQuitterErr"}) buttons->addWidget(button(tab, name));
  grid->addLayout(buttons, 2, 0, 1, 2);
  // Spare width is shared 3 to 1 in favour of the report text over the file list.
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(0, 1);
  cmdImprimerErr_ = tab->findChild<QPushButton*>("CmdImprimerErr");
}

// The constructor is private, so windows are created only here. One that is already loaded is just
// raised, without Form_Load, and so keeps its lists and folders.
frmvalid* frmvalid::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<frmvalid>("frmvalid")) {
    loaded->raise();
    return loaded;
  }
  auto* w = new frmvalid();
  w->Form_Load();
  showChild(w, QPoint(0, 0), false);
  return w;
}

// Puts a new window in its starting state. The module comes before the folders, so the file
// patterns are already in place when the choosers receive their first folder.
void frmvalid::Form_Load() {
  applyCaptions(this, kCaptions, [](int entry) { return Session::instance().TabTXT(entry); });
  options_[0]->setChecked(true);
  // Ticking the option by code emits no clicked signal, so the handler is called directly to set
  // the patterns and the session's module.
  OptModuleCalc_Click(0);
  cmdStopCalc_->hide();
  cmdImprimerErr_->setEnabled(false);
  tabs_->setCurrentIndex(0);
  lblEffectValid_->hide();
  calcChooser_->setFolder(QDir::currentPath());
  validChooser_->setFolder(QDir::currentPath());
}

QString frmvalid::calculationFolder() const { return calcChooser_->folder(); }
QString frmvalid::referenceFolder() const { return validChooser_->folder(); }

// The texts come in row order, from top to bottom, and blank rows are kept, so an index in the
// result is also a row number.
QStringList frmvalid::names(ListId id) const {
  QStringList out;
  for (int i = 0; i < list(id)->count(); ++i) out << list(id)->item(i)->text();
  return out;
}

// Empties the lists that the rules mark as cleared, refilled or rebuilt for this action, and
// leaves the others alone. It never fills a list, so a handler that does must call it first, as
// CmdTransferall_Click does.
void frmvalid::apply(ListAction action) {
  const auto& effects = listEffects(action);
  for (size_t i = 0; i < kListCount; ++i)
    if (effects[i] == ListEffect::Cleared || effects[i] == ListEffect::Refilled || effects[i] == ListEffect::Rebuilt)
      lists_[i]->clear();
  // The report text goes only when its list is cleared for good; with a list that is refilled or
  // rebuilt, the box is left as it is.
  if (effects[size_t(ListId::FichErr)] == ListEffect::Cleared) rtBoxErr_->clear();
}

// Reads the choice from the radio buttons themselves and falls back to the first module when none
// is ticked.
const ValidationModule& frmvalid::chosenModule() const {
  for (int k = 0; k < kModuleCount; ++k)
    if (options_[size_t(k)]->isChecked()) return Table_Modules_Validation()[size_t(k)];
  return Table_Modules_Validation()[0];
}

const ValidationModule& frmvalid::runModule() const {
  // Until runOption_ is set this follows the radio buttons; afterwards, ticking another module no
  // longer changes the answer.
  return runOption_ ? Table_Modules_Validation()[size_t(*runOption_)] : chosenModule();
}

void frmvalid::OptModuleCalc_Click(int k) {
  const ValidationModule& m = Table_Modules_Validation()[size_t(k)];
  // Needed for calls that do not come from a click; after a click the button is already ticked.
  options_[size_t(k)]->setChecked(true);
  apply(ListAction::ModuleChoice);
  // The session is given the module number, not the option index k.
  Session::instance().Module_Courant = m.moduleNumber();
  // Both choosers switch together, so the data files and the reference listings offered belong to
  // the same module.
  calcChooser_->setPatterns({q(m.dataPattern)});
  validChooser_->setPatterns({q(m.listingPattern)});
}

void frmvalid::DirCalc_Change() {
  apply(ListAction::CalculationFolder);
  // The notice spoke of listings from the former folder, so it must not stay up for the new one.
  lblEffectValid_->hide();
}

void frmvalid::CmdTransferall_Click() {
  apply(ListAction::Charger);
  // Copies the names the folder view shows at this moment, so a later change of that view does not
  // alter the data list by itself. Items start unticked, and ticks are what CmdRetire1_Click
  // removes by.
  for (int i = 0; i < fileCalc_->count(); ++i) {
    auto* item = new QListWidgetItem(fileCalc_->item(i)->text(), list(ListId::DonneeCalc));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void frmvalid::CmdRetire1_Click() {
  QListWidget* data = list(ListId::DonneeCalc);
  // Runs from the last row up because each removal shifts the rows below it. Going down with rows
  // 1 and 2 ticked, removing row 1 would move the other into its place and skip it. takeItem hands
  // the item over to the caller, hence the delete.
  for (int i = data->count() - 1; i >= 0; --i)
    if (data->item(i)->checkState() == Qt::Checked) delete data->takeItem(i);
}

void frmvalid::CmdRetireall_Click() { apply(ListAction::Vider); }

void frmvalid::CmdSelectionAll_Click() {
  QListWidget* data = list(ListId::DonneeCalc);
  for (int i = 0; i < data->count(); ++i) data->item(i)->setCheckState(Qt::Checked);
}

void frmvalid::DirValid_Change() {
  apply(ListAction::ReferenceFolder);
  lblEffectValid_->hide();
  // Pairing comes last because it refills the reference list that the rules may just have emptied.
  pair();
}

// Rebuilds the reference list from the calculated listings and the files shown in the reference
// folder. It can be called repeatedly, since it empties its own list first.
void frmvalid::pair() {
  QListWidget* refs = list(ListId::Valider);
  refs->clear();
  // New pairs: none of them has been compared yet.
  compared_.clear();
  std::vector<std::string> calc, shown;
  for (const QString& n : names(ListId::CalcValid)) calc.push_back(n.toStdString());
  for (int i = 0; i < fileValid_->count(); ++i) shown.push_back(fileValid_->item(i)->text().toStdString());
  // An empty name is added too, as a blank row, so the rows keep the positions pairListings gave
  // them.
  for (const std::string& r : pairListings(calc, shown)) refs->addItem(QString::fromStdString(r));
}

void frmvalid::ListValider_Click() { apply(ListAction::ClickValider); }

// Switches the window between idle and running. Calls must come in pairs, as the wait cursor, the
// stop button and the locked controls are restored only by the call with false.
void frmvalid::setRunning(bool running) {
  running_ = running;
  // Disabling FrameCalc also disables the module options inside it, so they need no names of their
  // own in the list.
  for (const char* name : kLockedDuringRun)
    if (auto* w = findChild<QWidget*>(name)) w->setEnabled(!running);
  cmdStopCalc_->setVisible(running);
  if (running) setCursor(Qt::WaitCursor);
  else unsetCursor();
  // The print button follows the report selected again.
  if (!running) cmdImprimerErr_->setEnabled(!list(ListId::FichErr)->selectedItems().isEmpty());
}

// While a run goes on, a request to close becomes a request to stop; otherwise the window closes
// in the usual way.
void frmvalid::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The run is stopped first; the window closes once it has ended.
    closeAfterRun_ = true;
    CmdStopCalc_Click();
    // Without this Qt would go on to close the window while the run is still under way.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace gelva::validation

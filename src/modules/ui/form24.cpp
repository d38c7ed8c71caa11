/*
 * Gathers result files of the current project and deletes them in one action. load() raises the
 * window already open or builds one; Form_Load then fills the kinds, sets the name filter and the
 * starting folder, and applies the captions. Choosing a kind turns it into patterns for chooser_,
 * which is built on the volume, folder and file lists. The arrow buttons fill or empty list2_ with
 * full paths taken from file1_, and Command6_Click hands those paths to modules::deleteFiles.
 */
#include "modules/ui/form24.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "frame/ui/child_window.h"
#include "frame/ui/dialog_folder.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "base/ui/list_box_width.h"
#include "base/ui/twips.h"
#include "base/ui/utf8_text.h"
#include "modules/result_files.h"
#include "project/project_names.h"
#include "project/projet.h"
#include "base/number_forms.h"
#include "base/ui/path_text.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {{36, "Form24"}, {35, "Label1"}, {37, "Label2"},
                                    {38, "Label3"}, {39, "Command6"}, {6, "Command1"}};

// The window's design client size and the controls' design places, in twips.
constexpr int kLargeur = 10170, kHauteur = 4560;
struct Place {
  const char* name;
  int left, top, width, height;
};
// Each place is matched to its widget by object name in the constructor; a name that no widget
// bears is skipped without notice. The places must stay inside kLargeur and kHauteur: the
// rightmost, Label3, ends at 4680 + 5295 = 9975 of 10170, and the lowest, Command1, at 3960 + 375
// = 4335 of 4560.
const Place kPlaces[] = {
    {"Combo1", 120, 120, 3135, 315},   {"Label1", 3360, 120, 2775, 255},   {"Drive1", 120, 600, 2655, 315},
    {"Label2", 3000, 600, 1455, 255},  {"Label3", 4680, 600, 5295, 255},   {"Dir1", 120, 1200, 2655, 2955},
    {"File1", 3120, 1080, 2055, 2430}, {"Command2", 5280, 1080, 735, 375}, {"Command3", 5280, 1560, 735, 375},
    {"List2", 6480, 1080, 3375, 2595}, {"Command4", 5640, 2760, 735, 375}, {"Command5", 5640, 3240, 735, 375},
    {"Command6", 6600, 3840, 3135, 375}, {"Command1", 3000, 3960, 2295, 375},
};

struct Button {
  const char* name;
  const char* text;
  void (Form24::*click)();
};
const Button kButtons[] = {
    {"Command2", ">>>", &Form24::Command2_Click}, {"Command3", ">", &Form24::Command3_Click},
    {"Command4", "<", &Form24::Command4_Click},   {"Command5", "<<<", &Form24::Command5_Click},
    {"Command6", "Supprimer les fichiers", &Form24::Command6_Click}, {"Command1", "Quitter", &Form24::Command1_Click},
};

}  // namespace

// The widgets must be created and named before the loop over kPlaces, since findChild looks them
// up by name, and before chooser_, which takes three of them.
Form24::Form24() {
  setObjectName("Form24");
  setWindowTitle(QString::fromUtf8("Suppression des fichiers résultats"));
  combo1_ = new QComboBox(this);
  combo1_->setEditable(true);
  drive1_ = new QComboBox(this);
  dir1_ = new QListWidget(this);
  file1_ = new QListWidget(this);
  list2_ = new QListWidget(this);
  combo1_->setObjectName("Combo1");
  drive1_->setObjectName("Drive1");
  dir1_->setObjectName("Dir1");
  file1_->setObjectName("File1");
  list2_->setObjectName("List2");
  auto* label1 = new QLabel(QString::fromUtf8(": Type de fichiers résultats à supprimer"), this);
  auto* label2 = new QLabel(QString::fromUtf8(": Disque à scruter"), this);
  auto* label3 = new QLabel(QString::fromUtf8("Attention : Ne pas supprimer des fichiers étrangers à l'application...."), this);
  label1->setObjectName("Label1");
  label2->setObjectName("Label2");
  label3->setObjectName("Label3");
  label3->setStyleSheet("color: blue");
  label3->setAlignment(Qt::AlignCenter);
  for (const Button& b : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(b.text), this);
    button->setObjectName(b.name);
    connect(button, &QPushButton::clicked, this, b.click);
  }
  for (const Place& p : kPlaces)
    if (auto* w = findChild<QWidget*>(p.name)) w->setGeometry(twips::rect(p.left, p.top, p.width, p.height));
  twips::fixClientSize(this, kLargeur, kHauteur);

  // QComboBox::activated follows the user's choice, not setCurrentIndex, so Form_Load has to call
  // Combo1_Click itself for the first kind.
  connect(combo1_, &QComboBox::activated, this, &Form24::Combo1_Click);
  chooser_ = new FolderChooser(drive1_, dir1_, file1_);
}

Form24* Form24::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<Form24>("Form24")) {
    loaded->parentWidget()->raise();
    return loaded;
  }
  auto* w = new Form24();
  w->Form_Load();
  showChild(w);
  // The main window calls it: it stands over its client area.
  centreOver(w, s.mainWindow.data());
  return w;
}

void Form24::Form_Load() {
  Session& s = Session::instance();
  list2_->clear();
  // The entries keep the order of kResultFileKinds, because fillFiles uses the combo's index
  // directly as an index into that table.
  for (const modules::ResultFileKind& kind : modules::kResultFileKinds) combo1_->addItem(s.TabTXT(kind.textEntry) + q(kind.tail));
  combo1_->setCurrentIndex(0);
  // The project's own results, in its folder: none for a project never saved, none of another
  // project nor of a folder a tool made current. The project as it is named when they are listed.
  chooser_->setNameFilter([this](const QString& name) {
    const Projet& p = Session::instance().projet;
    // The folders are compared as QDir, not as text, so that a trailing slash does not make the
    // project's own folder look foreign.
    if (Trim(p.Chemin_Projet).empty() || QDir(folder()) != QDir(pathText(p.Repertoire_Projet))) return false;
    return isResultFileOf(std::filesystem::path(baseName(p.Chemin_Projet)).filename().string(), pathBytes(name));
  });
  chooser_->setFolder(dialogFolder());
  Combo1_Click();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  // The kinds and drives whole, the controls beside them moved along.
  for (QComboBox* box : {drive1_, combo1_}) widenPlacedBox(box);
  twips::fixClientSize(this, kLargeur, kHauteur);
}

void Form24::Combo1_Click() {
  // A kind longer than the box shows from its name, the list of patterns running off the end.
  combo1_->lineEdit()->setCursorPosition(0);
  fillFiles();
}

void Form24::Drive1_Change() { chooser_->enter(drive1_->currentData().toString()); }

void Form24::Dir1_Change(const QString& folder) { chooser_->enter(folder); }

QString Form24::folder() const { return chooser_->folder(); }

void Form24::fillFiles() {
  const int k = combo1_->currentIndex();
  // Index -1 means that no entry is current. The box is editable, and by default QComboBox appends
  // a typed text on Enter, which gives an index past the table. In both cases the patterns in
  // force stay.
  if (k < 0 || k >= int(modules::kResultFileKinds.size())) return;
  // Semicolons part the patterns and empty pieces are dropped: "*.a;*.b;" gives two patterns, not
  // three.
  chooser_->setPatterns(q(modules::kResultFileKinds[size_t(k)].pattern).split(';', Qt::SkipEmptyParts));
}

// Replaces the whole collection with the files listed now, whereas Command3_Click adds to it;
// files of several folders are therefore gathered with ">".
void Form24::Command2_Click() {
  list2_->clear();
  const QDir dir(folder());
  for (int i = 0; i < file1_->count(); ++i) list2_->addItem(dir.filePath(file1_->item(i)->text()));
}

void Form24::Command3_Click() {
  const QDir dir(folder());
  for (QListWidgetItem* item : file1_->selectedItems()) list2_->addItem(dir.filePath(item->text()));
}

void Form24::Command4_Click() {
  const auto selected = list2_->selectedItems();
  // Deleting a QListWidgetItem also takes it out of its list. When several are selected, the first
  // alone goes.
  if (!selected.isEmpty()) delete selected.first();
}

void Form24::Command5_Click() { list2_->clear(); }

void Form24::Command6_Click() {
  std::vector<std::string> paths;
  for (int i = 0; i < list2_->count(); ++i) paths.push_back(list2_->item(i)->text().toStdString());
  // Holds the paths still in place after the deletion. list2_ is emptied whatever the outcome, so
  // these have to be gathered again for another attempt.
  const std::vector<std::string> left = modules::deleteFiles(paths);
  chooser_->refreshFiles();
  list2_->clear();
  // A window or a results button no longer offers a run whose files went.
  Session& session = Session::instance();
  session.runViews.closeChanged();
  session.moduleWindows().retireResultatsPerimes();
  if (left.empty()) return;
  // The user is told which files stayed, rather than left to believe them gone.
  Session& s = Session::instance();
  QString text = s.TabERR(kMessageFichiersNonSupprimes);
  for (const std::string& p : left) text += "\n" + QString::fromStdString(p);
  s.dialogs().message(this, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

void Form24::Command1_Click() { Session::instance().unload("Form24"); }

}  // namespace gelva

/*
 * Builds and runs a dialog that picks the default working folder from a drive list and a folder
 * tree. Both ways of choosing end in the tree's current row: a drive goes through choose(), a
 * click moves the row itself, and the label follows. OK records that folder through the session's
 * settings; Cancel only unloads the window. Windows are opened with load(), which fills them
 * before showing them.
 */
#include "app/ui/working_folder_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

#include "app/settings_file.h"
#include "app/ui/child_window.h"
#include "app/ui/error_report.h"
#include "app/ui/main_window.h"
#include "app/ui/session.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
// The names must stay equal to the object names set in the constructor.
const CaptionSetting kCaptions[] = {{248, "Rep_Défaut"}, {246, "OKButton"}, {34, "CancelButton"}};
}  // namespace

RepDefaut::RepDefaut() {
  setObjectName(QString::fromUtf8("Rep_Défaut"));
  setWindowTitle(QString::fromUtf8("Choix du répertoire de travail par défaut"));
  auto* grid = new QGridLayout(this);
  drive1_ = new QComboBox(this);
  drive1_->setObjectName("Drive1");
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) drive1_->addItem(volume.rootPath());
  // The home folder is rarely the root of a volume, so it gets an entry of its own unless it is
  // one.
  if (drive1_->findText(QDir::homePath()) < 0) drive1_->addItem(QDir::homePath());
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("OKButton");
  cancel_ = new QPushButton("Annuler", this);
  cancel_->setObjectName("CancelButton");
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath("/");
  dir1_ = new QTreeView(this);
  dir1_->setObjectName("Dir1");
  dir1_->setModel(model_);
  for (int c = 1; c < model_->columnCount(); ++c) dir1_->hideColumn(c);
  dir1_->setHeaderHidden(true);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  grid->addWidget(drive1_, 0, 0);
  grid->addWidget(ok_, 0, 1);
  grid->addWidget(cancel_, 0, 2);
  grid->addWidget(dir1_, 1, 0, 1, 3);
  grid->addWidget(label1_, 2, 0, 1, 3);
  resize(twips::size(6030, 3840));
  // activated fires only on the user's choice, so filling the list never moves the tree.
  connect(drive1_, &QComboBox::activated, this, &RepDefaut::Drive1_Change);
  // The selection model exists only once setModel has run, so this connection must come after it.
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, &RepDefaut::Dir1_Change);
  connect(ok_, &QPushButton::clicked, this, &RepDefaut::OKButton_Click);
  connect(cancel_, &QPushButton::clicked, this, &RepDefaut::CancelButton_Click);
}

RepDefaut* RepDefaut::load() {
  Session& s = Session::instance();
  const QString name = QString::fromUtf8("Rep_Défaut");
  // An instance still loaded under this name goes first, so that the new one takes its place.
  s.unload(name);
  auto* w = new RepDefaut();
  w->Form_Load();
  showChild(w, twips::rect(2760, 3750, 0, 0).topLeft());
  return w;
}

void RepDefaut::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  const QString recorded = QString::fromStdString(s.settings.Repertoire_Travail).trimmed();
  // An empty text is tested by itself because QDir takes it for the current folder, which exists.
  choose(recorded.isEmpty() || !QDir(recorded).exists() ? QDir::currentPath() : recorded);
}

void RepDefaut::choose(const QString& folder) {
  const QModelIndex index = model_->index(folder);
  // A folder the model cannot find leaves both the tree and the label as they were.
  if (!index.isValid()) return;
  dir1_->setCurrentIndex(index);
  dir1_->scrollTo(index);
  label1_->setText(QDir::toNativeSeparators(folder));
}

// With no current row, the answer is the label's text, which is empty until a folder has been
// chosen.
QString RepDefaut::chosenFolder() const {
  const QModelIndex index = dir1_->currentIndex();
  return index.isValid() ? model_->filePath(index) : label1_->text();
}

void RepDefaut::Drive1_Change() {
  const QString drive = drive1_->currentText();
  if (!QDir(drive).exists()) {
    afficheErreur(this, FileError::pathNotFound(drive.toStdString()));
    return;
  }
  choose(drive);
}

void RepDefaut::Dir1_Change() { label1_->setText(QDir::toNativeSeparators(chosenFolder())); }

void RepDefaut::OKButton_Click() {
  Session& s = Session::instance();
  // A failure is shown, and the window is unloaded all the same.
  if (FileError error = app::recordWorkingFolder(s.programFiles(), s.settings, chosenFolder().toStdString()))
    afficheErreur(this, error);
  s.unload(objectName());
}

void RepDefaut::CancelButton_Click() { Session::instance().unload(objectName()); }

}  // namespace gelva

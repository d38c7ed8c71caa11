/*
 * Shows a child window in which the user picks the default working folder. load() replaces any
 * earlier instance, then Form_Load sets the captions and the starting folder before the window is
 * shown. The FolderChooser keeps the drive and folder lists in step and holds the selection; its
 * folderChanged signal refreshes the path label. OK passes the selection to
 * app::recordWorkingFolder, and both buttons close the window by unloading its object name from
 * the session.
 */
#include "frame/ui/working_folder_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "frame/settings_file.h"
#include "frame/ui/child_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
// Each text entry number is paired with an object name, which must match the setObjectName calls
// in the constructor.
const CaptionSetting kCaptions[] = {{248, "Rep_Défaut"}, {246, "OKButton"}, {34, "CancelButton"}};
}  // namespace

RepDefaut::RepDefaut() {
  setObjectName(QString::fromUtf8("Rep_Défaut"));
  setWindowTitle(QString::fromUtf8("Choix du répertoire de travail par défaut"));
  auto* grid = new QGridLayout(this);
  drive1_ = new QComboBox(this);
  drive1_->setObjectName("Drive1");
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("OKButton");
  cancel_ = new QPushButton("Annuler", this);
  cancel_->setObjectName("CancelButton");
  dir1_ = new QListWidget(this);
  dir1_->setObjectName("Dir1");
  chooser_ = new FolderChooser(drive1_, dir1_, nullptr);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  grid->addWidget(drive1_, 0, 0);
  grid->addWidget(ok_, 0, 1);
  grid->addWidget(cancel_, 0, 2);
  grid->addWidget(dir1_, 1, 0, 1, 3);
  grid->addWidget(label1_, 2, 0, 1, 3);
  resize(twips::size(6030, 3840));
  // Connected before Form_Load picks the first folder, so a change signalled then already reaches
  // the label.
  connect(chooser_, &FolderChooser::folderChanged, this, &RepDefaut::Dir1_Change);
  connect(ok_, &QPushButton::clicked, this, &RepDefaut::OKButton_Click);
  connect(cancel_, &QPushButton::clicked, this, &RepDefaut::CancelButton_Click);
}

RepDefaut* RepDefaut::load() {
  Session& s = Session::instance();
  const QString name = QString::fromUtf8("Rep_Défaut");
  // Both instances would carry the same object name, the key used for unloading, so the earlier
  // one goes first.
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
  // A blank setting, or a folder that has since disappeared, falls back to the process's current
  // directory.
  choose(recorded.isEmpty() || !QDir(recorded).exists() ? QDir::currentPath() : recorded);
}

void RepDefaut::choose(const QString& folder) { chooser_->setFolder(folder); }

QString RepDefaut::chosenFolder() const { return chooser_->folder(); }

void RepDefaut::Drive1_Change() { chooser_->enter(drive1_->currentData().toString()); }

void RepDefaut::Dir1_Change() { label1_->setText(QDir::toNativeSeparators(chosenFolder())); }

void RepDefaut::OKButton_Click() {
  Session& s = Session::instance();
  // A failure is reported, and the window closes all the same.
  if (FileError error = app::recordWorkingFolder(s.programFiles(), s.settings, chosenFolder().toStdString()))
    afficheErreur(this, error);
  s.unload(objectName());
}

void RepDefaut::CancelButton_Click() { Session::instance().unload(objectName()); }

}  // namespace gelva

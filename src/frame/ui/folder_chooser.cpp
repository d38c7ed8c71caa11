#include "frame/ui/folder_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "frame/ui/error_report.h"

namespace gelva {

namespace {
// The folder an entry of the folder list stands for.
constexpr int kPathRole = Qt::UserRole;
}  // namespace

FolderChooser::FolderChooser(QComboBox* volumes, QListWidget* folders, QListWidget* files)
    : QObject(folders), volumes_(volumes), folders_(folders), files_(files) {
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) volumes_->addItem(volume.rootPath(), volume.rootPath());
  if (volumes_->findData(QDir::homePath()) < 0) volumes_->addItem(QDir::homePath(), QDir::homePath());
  connect(volumes_, &QComboBox::activated, this, [this] { enter(volumes_->currentData().toString()); });
  connect(folders_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { enter(item->data(kPathRole).toString()); });
}

bool FolderChooser::setFolder(const QString& folder) {
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) return false;
  folder_ = dir.canonicalPath();
  fillFolders();
  refreshFiles();
  showVolume();
  emit folderChanged(folder_);
  return true;
}

bool FolderChooser::enter(const QString& folder) {
  if (setFolder(folder)) return true;
  showVolume();
  const std::string path = QDir::toNativeSeparators(folder).toStdString();
  afficheErreur(folders_->window(), QFileInfo::exists(folder) ? FileError::permissionDenied(path)
                                                              : FileError::pathNotFound(path));
  return false;
}

void FolderChooser::setPatterns(const QStringList& patterns) {
  patterns_ = patterns;
  refreshFiles();
}

void FolderChooser::fillFolders() {
  folders_->clear();
  const QDir dir(folder_);
  auto* current = new QListWidgetItem(QDir::toNativeSeparators(folder_), folders_);
  current->setData(kPathRole, folder_);
  QFont bold = current->font();
  bold.setBold(true);
  current->setFont(bold);
  if (!dir.isRoot()) (new QListWidgetItem("..", folders_))->setData(kPathRole, QDir::cleanPath(folder_ + "/.."));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    (new QListWidgetItem(name, folders_))->setData(kPathRole, dir.filePath(name));
}

void FolderChooser::refreshFiles() {
  if (!files_ || folder_.isEmpty()) return;
  // Refilled without a selection, so a dialog that acts on the file chosen acts on none.
  const QSignalBlocker quiet(files_);
  files_->clear();
  // Name filters match regardless of case unless told otherwise.
  files_->addItems(QDir(folder_).entryList(patterns_, QDir::Files, QDir::Name));
  files_->setCurrentRow(-1);
}

QString FolderChooser::selectedFile() const {
  const QListWidgetItem* item = files_ ? files_->currentItem() : nullptr;
  return item ? QDir(folder_).filePath(item->text()) : QString();
}

// The volume holding the folder shown: the longest root it lies under.
void FolderChooser::showVolume() {
  int best = -1;
  qsizetype length = -1;
  for (int i = 0; i < volumes_->count(); ++i) {
    const QString root = volumes_->itemData(i).toString();
    const bool under = folder_ == root || folder_.startsWith(root.endsWith('/') ? root : root + '/');
    if (under && root.size() > length) best = i, length = root.size();
  }
  volumes_->setCurrentIndex(best);
}

}  // namespace gelva

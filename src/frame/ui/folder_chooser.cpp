/*
 * Keeps a volume combo, a folder list and an optional file list on one current folder, folder_. A
 * change of folder goes through setFolder, which refills the lists, selects the volume and emits
 * folderChanged, or returns false and leaves everything as it was. The user's own choices arrive
 * through enter and chooseVolume, which report a refusal in a message box. Patterns and the name
 * filter act on the file list alone and may be set before any folder is.
 */
#include "frame/ui/folder_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "frame/ui/error_report.h"
#include "frame/ui/session.h"

namespace gelva {

namespace {
// The folder an entry of the folder list stands for.
constexpr int kPathRole = Qt::UserRole;

// Error numbers of a volume that cannot be read: not there (or not ready), or refused.
constexpr int kVolumeUnavailable = 68;
constexpr int kVolumeRefused = 70;
}  // namespace

// "/" comes first because chooseVolume falls back on entry 0. Mounted "/" and "/mnt" with home
// "/home/u" give "/", "/mnt", "/home/u".
QStringList volumeRoots(const QStringList& mounted, const QString& home) {
  QStringList roots{"/"};
  for (const QString& root : mounted)
    if (!roots.contains(root)) roots << root;
  if (!home.isEmpty() && !roots.contains(home)) roots << home;
  return roots;
}

// The folder list is the QObject parent, so the chooser is deleted with it.
FolderChooser::FolderChooser(QComboBox* volumes, QListWidget* folders, QListWidget* files)
    : QObject(folders), volumes_(volumes), folders_(folders), files_(files) {
  // Volumes not ready are listed too: choosing one tells the user why it cannot be shown.
  QStringList mounted;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid()) mounted << volume.rootPath();
  for (const QString& root : volumeRoots(mounted, QDir::homePath())) volumes_->addItem(root, root);
  // activated fires on a user's choice only, so the setCurrentIndex calls below do not come back
  // into chooseVolume.
  connect(volumes_, &QComboBox::activated, this, &FolderChooser::chooseVolume);
  // The path is copied out of the item before enter runs, as fillFolders deletes every item, this
  // one included.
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

void FolderChooser::chooseVolume(int index) {
  const QString root = volumes_->itemData(index).toString();
  if (setFolder(root)) return;
  const int error = QFileInfo::exists(root) ? kVolumeRefused : kVolumeUnavailable;
  Session& s = Session::instance();
  s.dialogs().message(volumes_->window(),
                      QString::fromUtf8("Erreur d'exécution No  %1  Vérifier le lecteur").arg(error),
                      "Erreur lecture", MsgButtons::Ok, MsgIcon::Critical);
  volumes_->setCurrentIndex(0);
  // When entry 0 is refused too, folder_ is still the earlier folder and the combo returns to its
  // volume.
  if (!setFolder(volumes_->itemData(0).toString())) showVolume();
}

void FolderChooser::setPatterns(const QStringList& patterns) {
  patterns_ = patterns;
  refreshFiles();
}

void FolderChooser::setNameFilter(std::function<bool(const QString&)> keep) {
  keep_ = std::move(keep);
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
  // cleanPath resolves the step up by text: "/home/u/.." is stored as "/home".
  if (!dir.isRoot()) (new QListWidgetItem("..", folders_))->setData(kPathRole, QDir::cleanPath(folder_ + "/.."));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    (new QListWidgetItem(name, folders_))->setData(kPathRole, dir.filePath(name));
}

void FolderChooser::refreshFiles() {
  // With an empty folder_, QDir would list the program's working directory.
  if (!files_ || folder_.isEmpty()) return;
  // Refilled without a selection, so a dialog that acts on the file chosen acts on none.
  const QSignalBlocker quiet(files_);
  files_->clear();
  // Name filters match regardless of case unless told otherwise.
  for (const QString& name : QDir(folder_).entryList(patterns_, QDir::Files, QDir::Name))
    if (!keep_ || keep_(name)) files_->addItem(name);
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
    // The slash added keeps "/mnt2" from passing as a folder under "/mnt". For "/home/u/x", both
    // "/" (1) and "/home/u" (7) match, and the longer wins.
    const bool under = folder_ == root || folder_.startsWith(root.endsWith('/') ? root : root + '/');
    if (under && root.size() > length) best = i, length = root.size();
  }
  // When no root matches, as before any folder is set, best is -1 and the combo shows no entry.
  volumes_->setCurrentIndex(best);
}

}  // namespace gelva

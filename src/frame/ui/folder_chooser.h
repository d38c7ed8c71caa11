#pragma once
// The folder-and-file chooser the dialogs share: a volume list, a folder list and, when the
// dialog has one, a file list with its patterns. The controls stay the dialog's own (names and
// places); the chooser fills them and follows the user through them: a double click (or Enter)
// on a folder enters it, ".." goes up, another volume shows its root. A volume that cannot be
// read is reported in the "Erreur lecture" box and the volume list goes back to its first
// entry, the root.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QListWidget;

namespace gelva {

// The roots the volume list offers: the root of the file system first, then the other mounted
// roots in their order, then `home` when no entry is that folder; each once.
QStringList volumeRoots(const QStringList& mounted, const QString& home);

class FolderChooser : public QObject {
  Q_OBJECT
 public:
  // `files` may be null: a dialog that chooses a folder. Lists nothing until a folder is set.
  FolderChooser(QComboBox* volumes, QListWidget* folders, QListWidget* files);

  QString folder() const { return folder_; }
  // Shows `folder`; false, with the lists as they were, when it cannot be listed.
  bool setFolder(const QString& folder);
  // Enters `folder` as the user asked for it: one that cannot be listed is reported in the
  // common error box, and the lists and the volume shown stay as they were.
  bool enter(const QString& folder);

  // The masks of the file list ("*.A01", "*.?li"), matched without regard to letter case;
  // none lists every file.
  void setPatterns(const QStringList& patterns);
  // Only the names `keep` accepts among those the patterns list (none: all of them).
  void setNameFilter(std::function<bool(const QString& name)> keep);
  // Lists the files of the folder again, none selected (after a deletion, ...).
  void refreshFiles();
  // The path of the file selected in the file list; empty when none is.
  QString selectedFile() const;

 signals:
  void folderChanged(const QString& folder);

 private:
  void chooseVolume(int index);
  void fillFolders();
  void showVolume();

  QComboBox* volumes_;
  QListWidget* folders_;
  QListWidget* files_;
  QStringList patterns_;
  std::function<bool(const QString&)> keep_;
  QString folder_;
};

}  // namespace gelva

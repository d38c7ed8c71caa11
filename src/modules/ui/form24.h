#pragma once
// Form24, the clean-up of result files: browse a volume and folder, list the result files of
// one module or of all, gather those to delete and delete them in one action.
#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;

namespace gelva {

class FolderChooser;

// The message naming the files a deletion left in place.
inline constexpr int kMessageFichiersNonSupprimes = 173;

class Form24 : public QWidget {
  Q_OBJECT
 public:
  // Loads the dialog at the top left of the main window, or brings forward the one loaded.
  static Form24* load();

  void Combo1_Click();
  // Another volume: its root is browsed; one that cannot be read is reported and the folder
  // shown stays.
  void Drive1_Change();
  // Another folder: the file list follows it; one that cannot be read is reported.
  void Dir1_Change(const QString& folder);
  void Command2_Click();  // >>>
  void Command3_Click();  // >
  void Command4_Click();  // <
  void Command5_Click();  // <<<
  void Command6_Click();  // delete
  void Command1_Click();  // quit

  QString folder() const;

 private:
  Form24();
  void Form_Load();
  void fillFiles();

  QComboBox* combo1_;
  QComboBox* drive1_;
  QListWidget* dir1_;
  QListWidget* file1_;
  QListWidget* list2_;
  FolderChooser* chooser_;
};

}  // namespace gelva

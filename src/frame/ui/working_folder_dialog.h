#pragma once
// Rep_Défaut, the default working-folder dialog: the folder chosen becomes current at once and
// is recorded in the settings file for the next start.
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace gelva {

class FolderChooser;

class RepDefaut : public QWidget {
  Q_OBJECT
 public:
  static RepDefaut* load();

  void Drive1_Change();
  void Dir1_Change();
  void OKButton_Click();
  void CancelButton_Click();
  // Shows `folder` in the lists, as entering it would; one that cannot be listed is ignored.
  void choose(const QString& folder);
  QString chosenFolder() const;

 private:
  RepDefaut();
  void Form_Load();

  QComboBox* drive1_;
  QListWidget* dir1_;
  FolderChooser* chooser_;
  QLabel* label1_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace gelva

#pragma once
// Rep_Défaut, the default working-folder dialog: the folder chosen becomes current at once and
// is recorded in the settings file for the next start.
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace gelva {

class RepDefaut : public QWidget {
  Q_OBJECT
 public:
  static RepDefaut* load();

  void Drive1_Change();
  void Dir1_Change();
  void OKButton_Click();
  void CancelButton_Click();
  // Shows `folder` in the lists, as choosing it would.
  void choose(const QString& folder);
  QString chosenFolder() const;

 private:
  RepDefaut();
  void Form_Load();

  QComboBox* drive1_;
  QTreeView* dir1_;
  QFileSystemModel* model_;
  QLabel* label1_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace gelva

#pragma once
// The pressuremeter-profile import. Open it with Form53::load(module, grid): `module` (8
// WINDAXEL, 7 TARVELO) becomes Module_Courant and `grid` that module's layer grid; ">>" writes
// the profile into the grid it was opened for last, whichever module window was activated
// meanwhile; when that grid has gone with its window, it says so and writes nothing.
#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace gelva {

class FolderChooser;
class VueGraphe;

class Form53 : public QWidget {
  Q_OBJECT
 public:
  Form53();

  // Loads and shows the window (or brings the open one forward) for `module`'s grid.
  static Form53* load(int module, QTableWidget* grid);
  static Form53* loaded();
  // The module and grid ">>" fills; a later call replaces them.
  void setDestination(int module, QTableWidget* grid);

  // The folder the folder and file lists show; a folder that cannot be listed is ignored.
  QString dossier() const;
  void setDossier(const QString& chemin);
  // The path of the file selected in the file list; empty when none is.
  QString fichierSelectionne() const;

  VueGraphe* MSChart1;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QComboBox* Drive1;
  QListWidget* Dir1;
  QListWidget* File1;
  QComboBox* Combo1;
  QLineEdit* Text1;
  QCheckBox* Check1;
  QPushButton* Command1;  // ">>"
  QPushButton* Command2;  // "Annuler et Quitter"

 public slots:
  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  void etiquetteSeries();
  void elargitListes();
  int module_ = 0;
  QPointer<QTableWidget> destination_;
  FolderChooser* chooser_;
};

}  // namespace gelva

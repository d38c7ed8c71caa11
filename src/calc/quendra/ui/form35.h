#pragma once
// Form35, the manual pile-parameter assistant: a HALIKO result (.B03) on one tab, a JORAVEN
// result (.D02) on the other, the planes to transfer, and the transfer into the pile chosen
// in the QUENDRA window. Holds nothing between two openings.
#include <QWidget>
#include <array>

#include "calc/quendra/assistant_quendra.h"
#include "project/module_descriptors.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace gelva {

class Form17;
class FolderChooser;

class Form35 final : public QWidget {
  Q_OBJECT
 public:
  explicit Form35(Form17& fenetre);

  // Reads the file selected in the HALIKO (File1) or JORAVEN (File2) list.
  void File1_Click();
  void File2_Click();
  // Transfers into the chosen pile's row, wherever it now stands, and closes; without a pile
  // chosen, or with the chosen pile deleted, cleared or pasted over since, says so and writes
  // nothing.
  void Command1_Click();

  QTabWidget* SSTab1;
  QComboBox *Drive1, *Drive2;
  QListWidget *Dir1, *Dir2, *File1, *File2;
  QRadioButton *Option1, *Option2, *Option3;
  QCheckBox* Check1;
  FolderChooser *chooser1, *chooser2;

  const quendra::ValeursHaliko& haliko() const { return h_; }
  const quendra::ValeursJoraven& joraven() const { return j_; }
  // Whether the XZ and YZ columns of the JORAVEN tab are drawn as transferred (dark red).
  quendra::Marquage marquage() const;

 private:
  void montreHaliko();
  void montreJoraven();
  // The values of a tab emptied, and the file they came from forgotten.
  void oublieHaliko();
  void oublieJoraven();
  // The result file of `module` the values shown come from (none: nothing read).
  void retiens(ModuleId module, const QString& fichier);
  void marque();
  quendra::Axes axes() const;

  Form17& fenetre_;
  quendra::ValeursHaliko h_;
  quendra::ValeursJoraven j_;
  std::array<QLabel*, 2> titresHaliko_{}, titresJoraven_{};
  std::array<QLabel*, 10> valeursHaliko_{};  // Mu, Tz0, Q1..Q4, y1..y4
  std::array<QLabel*, 10> valeursJoraven_{};  // R1, R2, R3, Tx0, My0, then R4, R5, R6, Ty0, Mx0
};

}  // namespace gelva

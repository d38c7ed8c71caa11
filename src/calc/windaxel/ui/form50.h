#pragma once
// The bearing-factor kp dialog. Open it with Form50::load(grid, row, col, refoulant) for the
// cell (row, col) of the WINDAXEL layer grid, `refoulant` the "Pieu refoulant" option (none when
// neither is chosen), which the window gives again whenever it changes; ">>" writes the kp into
// that cell while the grid is still open.
#include <QPointer>
#include <QWidget>
#include <optional>

#include "widgets/ui/target_cell.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace gelva {

class Form50 : public QWidget {
  Q_OBJECT
 public:
  Form50();

  // Loads and shows the dialog, or brings the open one forward, for the cell given; the
  // enabled rows follow `refoulant` as it is now.
  static Form50* load(QTableWidget* grid, int row, int col, std::optional<bool> refoulant);
  static Form50* loaded();
  // The rows enabled for the pile kind now shown: without displacement, with it, or both.
  void setRefoulement(std::optional<bool> refoulant);

  QGroupBox* Frame1;
  QComboBox* Combo1;
  QPushButton* Command2;  // "[1]"
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* Command3;
  QLabel* Label3;
  QLabel* Label4;
  QPushButton* Command4;
  QLabel* Label5;
  QLabel* Label6;
  QPushButton* Command5;
  QPushButton* Command1;  // "Quitter"

 public slots:
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

 private:
  void appelant(QTableWidget* grid, int row, int col, std::optional<bool> refoulant);
  void transfere(const QLabel* valeur);
  CelluleCible cible_;
};

}  // namespace gelva

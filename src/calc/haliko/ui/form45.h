#pragma once
// The chooser of the soil type of a bored pile, opened from column 6 (KFR) of the HALIKO layer
// grid: a fine soil writes "1", a granular soil "2", Monnet's law minus the alpha of the layer
// the row names, into the row it was opened on.
#include <QString>
#include <QWidget>

#include "widgets/ui/target_cell.h"

class QPushButton;
class QTableWidget;

namespace gelva {

class Form45 : public QWidget {
  Q_OBJECT
 public:
  // Opens the chooser (or moves the open one) for row `row` of `grid1`, under the top of the
  // grid of `fenetre`.
  static Form45* ouvre(QWidget* fenetre, QTableWidget* grid1, int row);
  static Form45* loaded();

  QPushButton *Command1, *Command2, *Command3;

 private:
  Form45();
  // Writes `kfr` into column 6 of the recorded row, wherever it stands now, makes that cell
  // current and closes; a row deleted or a grid closed meanwhile gets nothing, and is named.
  void ecrit(const QString& kfr);
  void Command3_Click();

  // Column 6 of the row the chooser was opened on.
  CelluleCible cible_;
};

}  // namespace gelva

#pragma once
// The one-line editor of a layer name in the database grid. It keeps its own reference to the
// cell it edits, so clicking another grid meanwhile does not redirect its text, and follows
// that cell's row: a row pasted over or cleared meanwhile is another layer, and gets nothing.
#include <QDialog>
#include <QPointer>
#include <QTableWidget>
#include <cstdint>

#include "widgets/ui/target_cell.h"

class QLineEdit;
class QPushButton;

namespace gelva {

class Form42 : public QDialog {
  Q_OBJECT
 public:
  Form42(QTableWidget* grid, int row, int col, QWidget* parent = nullptr);

  QLineEdit* Text1;
  QPushButton* Command1;  // "Valider"
  QPushButton* Command2;  // "Annuler"

  int Ligne_Cellule_Editee;
  int16_t Colonne_Cellule_Editee;
  QTableWidget* grid() const { return grid_; }

 public slots:
  // Writes the text, without its leading and trailing spaces, into the cell and closes; says
  // so and writes nothing when the cell's row is gone.
  void Command1_Click();
  // Closes; the cell keeps its text.
  void Command2_Click();

 private:
  QPointer<QTableWidget> grid_;
  CelluleCible cible_;
};

// The database grid's double click: on a name (column 1) that is not blank, makes the grid
// current and opens the editor on the cell, its text in Text1 with the focus. Returns the
// editor, or nothing when the cell does not qualify.
Form42* openNameEditor(QTableWidget* grid, int row, int col);

}  // namespace gelva

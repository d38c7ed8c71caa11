#pragma once
// The skin-friction (qs) assistant. Open it with Form51::load(grid, row, col, pl) for the qs
// cell (row, col) of a layer grid (the WINDAXEL grid, column 4; the soil database grid,
// column 11), `pl` the row's pl* text in the project's unit; ">>" writes the chosen qs, in
// the project's unit, into that cell while the grid is still open. The pl* it took from the
// row follows the project's unit when the title dialog changes it.
#include <QPointer>
#include <QWidget>
#include <array>

#include "calc/windaxel/table_courbes_qs.h"
#include "frame/ui/unit_captions.h"
#include "widgets/ui/target_cell.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gelva {

class VueGraphe;

class Form51 : public QWidget, public UnitesAffichees {
  Q_OBJECT
 public:
  Form51();

  // Loads and shows the assistant (or brings the open one forward, its lists as they are),
  // records the cell it now answers for and puts `pl` into Text1.
  // `colPl`: the row's pl* column, followed while the assistant stays open (-1: none).
  static Form51* load(QTableWidget* grid, int row, int col, const QString& pl, int colPl = -1);
  static Form51* loaded();

  QGroupBox* Frame1;
  QComboBox* Combo1;
  QGroupBox* Frame2;
  QComboBox* Combo2;
  VueGraphe* MSChart1;
  QGroupBox* Frame3;
  std::array<QCheckBox*, 2> Check1{};        // Check1(1), Check1(2)
  std::array<QPushButton*, 7> Command3{};    // Command3(1) .. Command3(7)
  QGroupBox* Frame4;
  QLineEdit* Text1;
  QGroupBox* Frame5;
  QLabel* Label1;
  QPushButton* Command4;
  QGroupBox* Frame6;
  QLabel* Label2;
  QPushButton* Command5;
  QPushButton* Command1;  // "Imprimer"
  QPushButton* Command2;  // "Quitter"

  double Qs_Choix1 = 0;
  double Qs_Choix2 = 0;

  // The row's pl* read again in the project's unit, unless another pl* was typed since.
  void montreUnites() override;

 public slots:
  void Combo1_Click();
  void Combo2_Click();
  void Check1_Click();
  void Text1_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click(int i);
  void Command4_Click();
  void Command5_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void IdentCourb();
  void GraphQsPl();
  // The curve of a ticked box, read from its caption ("Q3"); 0 when it is not ticked.
  int courbeCochee(int box) const;
  void transfere(const QLabel* valeur);
  void dispose();

  // The pl* of the row as the opening gave it (in the project's unit), and what the field
  // showed of it.
  void montrePl(const QString& pl);
  // The row's pl* changed while the field still shows what the row gave: it shows the new one,
  // so that the qs offered is that of the row it goes to.
  void suitPlDeLaLigne();
  windaxel::TableCourbesQs table_;
  CelluleCible cible_;
  int colPl_ = -1;
  QMetaObject::Connection suitPl_;
  QString plDonne_, plMontre_;
};

}  // namespace gelva

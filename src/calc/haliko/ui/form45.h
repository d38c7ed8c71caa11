#pragma once
// The chooser of the soil type of a bored pile, opened from column 6 (KFR) of the HALIKO layer
// grid: a fine soil writes "1", a granular soil "2", Monnet's law minus the layer's alpha from
// the database, into the row it was opened on.
#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;

namespace gelva {

class Form45 : public QWidget {
  Q_OBJECT
 public:
  // Opens the chooser (or moves the open one) for row `row` of `grid1`, whose layer name is
  // `nom`, under the top of the grid of `fenetre`.
  static Form45* ouvre(QWidget* fenetre, QTableWidget* grid1, int row, const QString& nom);
  static Form45* loaded();

  QPushButton *Command1, *Command2, *Command3;

 private:
  Form45();
  // Writes `kfr` into column 6 of the recorded row, makes that cell current and closes.
  void ecrit(const QString& kfr);
  void Command3_Click();

  QPointer<QTableWidget> grid1_;
  int Ligne_KFR_Haliko = 0;
  QString Nom_Couche_KFR_Haliko;
};

}  // namespace gelva

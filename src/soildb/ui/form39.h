#pragma once
// The layer chooser: lists the independent layer and the database layers; "Valider" writes the
// chosen name into the calling module cell and the layer's values into its row.
#include <QWidget>

#include "widgets/ui/target_cell.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace gelva {

class Form39 : public QWidget {
  Q_OBJECT
 public:
  Form39();

  // Shows the chooser with its list built from the database as it stands. `fresh` closes an
  // open one first (JORAVEN's way); otherwise an open one is brought forward.
  static Form39* load(bool fresh = false);
  static Form39* loaded();

  // Item 0 the independent layer, then the database layers; item 0 selected.
  void remplitListe();
  // Whether the list still shows the database's layers, in their order.
  bool listeAJour() const;

  // The layer cell "Valider" writes into and the module whose copy rules apply. The chooser
  // keeps it from its opening: the kp and qs assistants write the session's calling context
  // while it stays open, and must not turn the choice to their grid.
  void setCible(int module, const CelluleCible& cellule);
  int moduleCible() const { return module_; }
  const CelluleCible& cible() const { return cible_; }

  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* Command1;

 public slots:
  void Command1_Click();

 private:
  int module_ = 0;
  CelluleCible cible_;
};

// A module window's double-click on a layer name: records the calling context (module, row,
// column) and the current grid, then shows the chooser aimed at that cell.
Form39* ouvreChoixCouche(int module, QTableWidget* grid, int row, int col);

}  // namespace gelva

#pragma once
// The grid cell an assistant dialog was (re)opened for. The dialog writes its choice there
// only while that grid still exists: a grid closed meanwhile gets nothing.
#include <QPointer>
#include <QString>
#include <QTableWidget>

#include "modules/ui/grid_adapter.h"

namespace gelva {

struct CelluleCible {
  QPointer<QTableWidget> grille;
  int ligne = 0;
  int colonne = 0;

  // Makes the cell current and writes `texte` into it, as typing would.
  void ecrit(const QString& texte) const {
    if (!grille) return;
    GridAdapter g(grille);
    g.setRow(ligne);
    g.setCol(colonne);
    g.setText(texte);
  }
};

}  // namespace gelva

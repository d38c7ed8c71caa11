#pragma once
// The grid cell an assistant dialog was (re)opened for. The dialog writes its choice there
// only while that grid still exists: a grid closed meanwhile (its window closed, or reloaded
// on another pile) gets nothing, and the user is told.
#include <QPointer>
#include <QString>
#include <QTableWidget>

#include "widgets/ui/grid_adapter.h"

namespace gelva {

// The window that was to receive a value is closed: nothing was written.
inline constexpr int kMessageCibleFermee = 220;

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

// When the cell's grid is gone, says so over `dialogue` (message kMessageCibleFermee) and
// returns false: the dialog writes nothing and stays open, to be called again from a cell.
bool cibleOuverte(const CelluleCible& cible, QWidget* dialogue);

}  // namespace gelva

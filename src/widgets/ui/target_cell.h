#pragma once
// The grid cell an assistant dialog was (re)opened for. The dialog writes its choice there
// only while that grid still exists: a grid closed meanwhile (its window closed, or reloaded
// on another pile) gets nothing, and the user is told. The cell follows its row when rows are
// inserted or deleted above it; a row deleted meanwhile gets nothing either.
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <cstdint>

#include "widgets/ui/grid_adapter.h"

namespace gelva {

// The window that was to receive a value is closed: nothing was written.
inline constexpr int kMessageCibleFermee = 220;
// The row that was to receive a value has been deleted: nothing was written.
inline constexpr int kMessageLigneCibleSupprimee = 254;

struct CelluleCible {
  CelluleCible() = default;
  // Aimed at (row, col) of `grid`: the row is given an identity to follow.
  CelluleCible(QTableWidget* grid, int row, int col);

  QPointer<QTableWidget> grille;
  int ligne = 0;    // the row at the opening
  int colonne = 0;

  // The row the cell's row stands at now, 0 when it was deleted (or the grid is gone).
  int ligneActuelle() const;

  // Makes the cell current and writes `texte` into it, as typing would.
  void ecrit(const QString& texte) const;

 private:
  uint64_t identite_ = 0;
};

// When the cell's grid or row is gone, says so over `dialogue` (message kMessageCibleFermee or
// kMessageLigneCibleSupprimee) and returns false: the dialog writes nothing and stays open, to
// be called again from a cell.
bool cibleOuverte(const CelluleCible& cible, QWidget* dialogue);

}  // namespace gelva

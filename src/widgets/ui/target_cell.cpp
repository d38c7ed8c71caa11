/*
 * Finds a dialog's target cell again by its row's identity, whatever rows moved since.
 * cibleOuverte tells the user when the target is gone; ecrit then just returns, so the check comes
 * first.
 */
#include "widgets/ui/target_cell.h"

#include "frame/ui/session.h"

namespace gelva {

CelluleCible::CelluleCible(QTableWidget* grid, int row, int col) : grille(grid), ligne(row), colonne(col) {
  if (grid) identite_ = GridAdapter(grid).identiteLigne(row);
}

int CelluleCible::ligneActuelle() const {
  if (!grille) return 0;
  // Identity 0 means no row is followed: the row given at the opening stands.
  return identite_ == 0 ? ligne : GridAdapter(grille).ligneDe(identite_);
}

void CelluleCible::ecrit(const QString& texte) const {
  const int row = ligneActuelle();
  if (row < 1) return;
  GridAdapter g(grille);
  g.setRow(row);
  g.setCol(colonne);
  g.setText(texte);
}

bool cibleOuverte(const CelluleCible& cible, QWidget* dialogue) {
  if (cible.grille && cible.ligneActuelle() >= 1) return true;
  Session& s = Session::instance();
  s.dialogs().message(dialogue, s.TabERR(cible.grille ? kMessageLigneCibleSupprimee : kMessageCibleFermee),
                      s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace gelva
